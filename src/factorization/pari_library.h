#pragma once

#include <cstddef>

namespace quorbel {

// The PARI stack of each thread that factors; enough for any number below
// 2^96, which never grows it further.
inline constexpr std::size_t kPariStackBytes = std::size_t{8} << 20;

// Starts PARI once per process, from the thread that calls it first: without
// its signal handlers, GMP allocators or thread pool (primes are proven on
// the calling thread). False when it cannot start (without the memory it
// needs); its failure never ends the process. Later calls give the same.
bool StartPariLibrary();

}  // namespace quorbel
