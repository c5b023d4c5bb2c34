#include "cli/address_limit.h"

#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace quorbel {
namespace {

// What the program takes before any worker: its code, the libraries and
// PARI's own stack.
constexpr std::uint64_t kBaseBytes = std::uint64_t{32} << 20;
// A worker's share: its C and PARI stacks (8 MiB each) and most of the
// 64 MiB of address space the C library reserves for a thread's allocation
// arena. One worker per core (15 here) left numbers without memory under
// ulimit -v 81920, 163840 and 409600.
constexpr std::uint64_t kWorkerBytes = std::uint64_t{64} << 20;

}  // namespace

int WorkersWithinAddressLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return INT_MAX;
  const std::uint64_t bytes = limit.rlim_cur;
  if (bytes <= kBaseBytes + kWorkerBytes) return 1;
  return static_cast<int>(std::min<std::uint64_t>((bytes - kBaseBytes) / kWorkerBytes, INT_MAX));
}

}  // namespace quorbel
