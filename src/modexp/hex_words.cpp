#include "modexp/hex_words.h"

namespace quorbel {

std::optional<UInt128> ParseHexWords(std::string_view text) noexcept {
  UInt128 value = 0;
  for (const char c : text) {
    const int digit = HexDigitValue(c);
    if (digit < 0 || HighWord(value) >> 60 != 0) return std::nullopt;
    value = value << 4 | static_cast<unsigned>(digit);
  }
  return value;
}

std::string FormatHexWords(UInt128 value) {
  char buffer[32];
  char* start = buffer + sizeof buffer;
  for (; value != 0; value >>= 4) *--start = kHexDigits[static_cast<unsigned>(value & 15)];
  return std::string(start, buffer + sizeof buffer);
}

}  // namespace quorbel
