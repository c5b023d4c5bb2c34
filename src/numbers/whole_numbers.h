#pragma once

#include <cstdint>

// The whole-number widths of the program, named once; every folder uses
// these names and no other spelling of them:
//
//   std::uint64_t, std::int64_t  one machine word
//   UInt128                      two words, unsigned: a Decimal's coefficient
//                                (only its low 96 bits set), the number a
//                                search factors, products of two words
//   Int128                       two words, signed: the search's positions
//                                and candidate roots
//   wide::U256                   four words: a Decimal operation's exact
//                                result before rounding (numbers/wide_uint.h)
namespace quorbel {

using UInt128 = unsigned __int128;
using Int128 = __int128;

// The largest Decimal coefficient, 2^96 - 1, and the first beyond it.
inline constexpr UInt128 kLargestCoefficient = (UInt128{1} << 96) - 1;
inline constexpr UInt128 kCoefficientLimit = UInt128{1} << 96;
// 10^28: below it a whole Decimal's quotients, and so its divisibility test
// and common divisors, are exact.
inline constexpr UInt128 kTenPow28 = UInt128{10'000'000'000'000'000ULL} * 1'000'000'000'000ULL;
// 2^48, the first whole root whose square is beyond the Decimal range.
inline constexpr Int128 kFirstUnsquarableRoot = Int128{1} << 48;

constexpr std::uint64_t LowWord(UInt128 x) noexcept { return static_cast<std::uint64_t>(x); }
constexpr std::uint64_t HighWord(UInt128 x) noexcept { return static_cast<std::uint64_t>(x >> 64); }

// Bits of a value: 0 for 0, 1 for 1, 2 for 2..3, ...
constexpr int BitLength(UInt128 value) noexcept {
  if (HighWord(value) != 0) return 128 - __builtin_clzll(HighWord(value));
  return LowWord(value) == 0 ? 0 : 64 - __builtin_clzll(LowWord(value));
}

// The value of a hexadecimal digit of either case; -1 for any other character.
constexpr int HexDigitValue(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace quorbel
