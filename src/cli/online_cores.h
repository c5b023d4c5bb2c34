#pragma once

namespace quorbel {

// The cores this process may run on: those of its CPU affinity (as taskset
// sets it), else every online core; at least 1.
int OnlineCores();

}  // namespace quorbel
