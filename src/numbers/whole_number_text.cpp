/*
 * Produces decimal digits from last to first, so that no digit count is needed beforehand.
 */
#include "numbers/whole_number_text.h"

#include <cstdint>

#include "numbers/wide_uint.h"

namespace quorbel {

char* WriteDigitsBackwards(UInt128 value, char* end, int minDigits) {
  constexpr int kPieceDigits = 19;  // a 64-bit piece at a time, as 64-bit division is cheap
  char* begin = end;
  while (value >> 64 != 0) {
    auto piece = static_cast<std::uint64_t>(value % wide::Pow10(kPieceDigits));
    value /= wide::Pow10(kPieceDigits);
    // A piece keeps its inner zeros because higher digits follow: 2 * 10^19 writes nineteen zeros
    // here and leaves 2 for the last loop.
    for (int i = 0; i < kPieceDigits; ++i, piece /= 10) *--begin = static_cast<char>('0' + piece % 10);
  }
  auto low = static_cast<std::uint64_t>(value);
  // The test comes after the digit so that a value of 0 still yields "0".
  do {
    *--begin = static_cast<char>('0' + low % 10);
    low /= 10;
  } while (low != 0);
  while (end - begin < minDigits) *--begin = '0';
  return begin;
}

std::string WholeNumberText(UInt128 value) {
  char buffer[39];  // 2^128 - 1 has 39 digits
  char* const end = buffer + sizeof buffer;
  return {WriteDigitsBackwards(value, end, 0), end};
}

}  // namespace quorbel
