#include "numbers/whole_number_text.h"

#include <cstdint>

namespace quorbel {

std::string WholeNumberText(UInt128 value) {
  // 19 digits at a time, each run of them a 64-bit value.
  constexpr std::uint64_t kTenPow19 = 10'000'000'000'000'000'000ULL;
  constexpr std::size_t kRunDigits = 19;
  if (HighWord(value) == 0) return std::to_string(LowWord(value));
  const std::string low = std::to_string(LowWord(value % kTenPow19));
  return WholeNumberText(value / kTenPow19) + std::string(kRunDigits - low.size(), '0') + low;
}

}  // namespace quorbel
