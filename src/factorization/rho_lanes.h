#pragma once

#include <array>

#include "numbers/whole_numbers.h"

namespace quorbel {

// Eight rho sequences on one n at once, one in each lane of the processor's
// 52-bit vector multiply-add (lane_ring.h): eight sequences of k steps take
// about the time of one of k steps, and meet a prime p about as often as one
// sequence of k times the square root of eight steps.
inline constexpr int kRhoLanes = 8;

// What the sequences for c = 1, ..., 8 from x = 2 each give on n over
// `steps` steps, as BrentSequence gives them one at a time (pollard_rho.h),
// up to the batch where the first of them finds a divisor 1 < d < n: there
// each gives d, or n when it met every prime of n at once, or 1 when it has
// met none yet. n odd, composite, at least 2^64 and below 2^100; only where
// CurveLanesRun(), and defined only on x86-64.
std::array<UInt128, kRhoLanes> TryRhoLanes(UInt128 n, long steps);

}  // namespace quorbel
