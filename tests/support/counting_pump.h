#pragma once

#include "pump/event_pump.h"

namespace quorbel::testing {

// Counts the turns it is given.
class CountingPump final : public EventPump {
 public:
  void Turn() override { ++turns; }
  long long turns = 0;
};

}  // namespace quorbel::testing
