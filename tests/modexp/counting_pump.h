#pragma once

#include "pump/event_pump.h"

namespace quorbel::testing {

// Counts the turns it is given.
class CountingPump final : public EventPump {
 public:
  void Turn() override { ++turns; }
  int turns = 0;
};

}  // namespace quorbel::testing
