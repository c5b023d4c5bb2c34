#include "cli/address_limit.h"

#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace quorbel {
namespace {

// What the program takes before any worker, as measured under ulimit -v:
// its code, the libraries, the reading thread's allocation arena and PARI's
// own stack.
constexpr std::uint64_t kBaseBytes = std::uint64_t{100} << 20;
// A worker's share, as measured: its C and PARI stacks (8 MiB each) and the
// 64 MiB of address space the C library reserves for a thread's allocation
// arena, with what its numbers allocate. With 64 MiB a worker, 15 workers
// left numbers without memory, or the run stalled, under ulimit -v 409600.
constexpr std::uint64_t kWorkerBytes = std::uint64_t{82} << 20;

}  // namespace

int WorkersWithinAddressLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return INT_MAX;
  const std::uint64_t bytes = limit.rlim_cur;
  if (bytes <= kBaseBytes + kWorkerBytes) return 1;
  return static_cast<int>(std::min<std::uint64_t>((bytes - kBaseBytes) / kWorkerBytes, INT_MAX));
}

}  // namespace quorbel
