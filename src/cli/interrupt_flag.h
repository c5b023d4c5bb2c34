#pragma once

#include "engine/window_state.h"
#include "pump/event_pump.h"

namespace quorbel {

// Ctrl+C on the command line: the handler only raises a flag, which the
// command line's event pump turns into an Esc for the running search.
void InstallInterruptHandler();
bool InterruptRequested();

// The command line's event pump.
class InterruptPump final : public EventPump {
 public:
  explicit InterruptPump(WindowState& state) : state_(state) {}
  void Turn() override {
    if (InterruptRequested()) state_.bCancel = true;
  }

 private:
  WindowState& state_;
};

}  // namespace quorbel
