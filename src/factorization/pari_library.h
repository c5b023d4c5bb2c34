#pragma once

#include <cstddef>

namespace quorbel {

// The PARI stack of each thread that factors; enough for any number below
// 2^96, which never grows it further.
inline constexpr std::size_t kPariStackBytes = std::size_t{8} << 20;

// Starts PARI once per process, from the thread that calls it first: with its
// own error traps, without its signal handlers, GMP allocators or thread pool
// (primes are proven on the calling thread). Later calls do nothing.
void StartPariLibrary();

}  // namespace quorbel
