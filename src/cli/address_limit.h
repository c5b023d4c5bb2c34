#pragma once

namespace quorbel {

// How many workers the process's address-space limit (ulimit -v) has room
// for, each with its own stacks and allocation arena: at least 1; no bound
// without a limit.
int WorkersWithinAddressLimit();

}  // namespace quorbel
