#include <cstddef>

#include "modexp/hex_conversions.h"
#include "modexp/hex_words.h"

namespace quorbel {

std::optional<ByteString> HexToBytes(std::string_view text) {
  const std::size_t odd = text.size() % 2;
  // Byte 0 stays zero; an odd text reads as if it had a leading "0".
  ByteString bytes((text.size() + odd) / 2 + 1, 0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int digit = HexDigitValue(text[i]);
    if (digit < 0) return std::nullopt;
    const std::size_t position = i + odd;  // in the text with its leading "0"
    bytes[1 + position / 2] |= static_cast<std::uint8_t>(position % 2 == 0 ? digit * 16 : digit);
  }
  return bytes;
}

std::string BytesToHex(const ByteString& bytes) {
  std::string text;
  text.reserve(2 * bytes.size());
  for (const std::uint8_t byte : bytes) {
    text += kHexDigits[byte / 16];
    text += kHexDigits[byte % 16];
  }
  return text;
}

}  // namespace quorbel
