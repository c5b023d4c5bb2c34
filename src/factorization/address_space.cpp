/*
 * Tests for room by making a private mapping and dropping it at once.
 */
#include "factorization/address_space.h"

#include <sys/mman.h>

namespace quorbel {

bool AddressSpaceFor(std::size_t bytes) {
  void* const reserve =
      mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  // mmap also refuses 0 bytes, giving false.
  if (reserve == MAP_FAILED) return false;
  munmap(reserve, bytes);
  return true;
}

}  // namespace quorbel
