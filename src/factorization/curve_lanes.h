#pragma once

#include <array>
#include <cstdint>

#include "factorization/elliptic_curve_factor.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// Eight curves on one n at once, one in each 64-bit lane of the processor's
// 512-bit vectors, with its 52-bit multiply-add: a residue is two 52-bit
// limbs, and one vector product makes the eight curves' products in about
// the time one two-word product takes.
inline constexpr int kCurveLanes = 8;
inline constexpr UInt128 kCurveLanesModulusLimit = UInt128{1} << 100;

// Whether this processor and its system run the lanes: never but on x86-64.
bool CurveLanesRun();

// What the curves for sigma = firstSigma, ..., firstSigma + 7 each give on
// n, the same as each alone: 1 < d < n, 1 when it finds nothing, or n when
// it finds every prime of n at once. n odd, composite, below
// kCurveLanesModulusLimit; only where CurveLanesRun(), and defined only on
// x86-64.
std::array<UInt128, kCurveLanes> TryCurveLanes(UInt128 n, const CurvePlan& plan, std::uint64_t firstSigma);

}  // namespace quorbel
