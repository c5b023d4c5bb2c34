#pragma once

namespace quorbel {

// A turn for the window's event loop: long computations call Turn() at fixed
// points so that pending events (Esc, clicks, repaints) are handled while they
// work. The window connects it to its event loop; computations run without a
// window use NoEventPump.
class EventPump {
 public:
  virtual void Turn() = 0;

 protected:
  ~EventPump() = default;
};

class NoEventPump final : public EventPump {
 public:
  void Turn() override {}
};

}  // namespace quorbel
