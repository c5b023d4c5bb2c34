#pragma once

#include <cstddef>

namespace quorbel {

// Whether bytes of address space can be mapped now, as a PARI stack is (a
// mapping that reserves no swap). PARI cannot be told to fail when its stack
// cannot be had: it ends the process or goes on with a smaller stack.
bool AddressSpaceFor(std::size_t bytes);

}  // namespace quorbel
