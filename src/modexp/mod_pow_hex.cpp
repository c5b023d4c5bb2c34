/*
 * Raises a number to a power modulo another, with operands and result as hexadecimal text.
 * Operands that fit in 128 bits and meet the preconditions of ModPow128 are computed as integers;
 * the rest go through byte strings of one common length. Both routes strip leading zeros, so a
 * zero result is the empty text.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "modexp/byte_string.h"
#include "modexp/hex_conversions.h"
#include "modexp/hex_words.h"
#include "modexp/mod_pow128.h"
#include "numbers/run_error.h"

namespace quorbel {

std::string ModPowHexByBytes(const std::string& base, const std::string& exponent, const std::string& modulus,
                             EventPump& pump) {
  std::optional<ByteString> b = HexToBytes(base);
  std::optional<ByteString> e = HexToBytes(exponent);
  std::optional<ByteString> m = HexToBytes(modulus);
  if (!b || !e || !m) throw RunError(ErrorNumber::kInvalidArgument);
  const std::size_t longest = std::max({m->size(), e->size(), b->size()});
  // The working length is a 16-bit signed count.
  if (longest > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())) {
    throw RunError(ErrorNumber::kOverflow);
  }
  const int l = static_cast<int>(longest);
  // ModPowBytes takes one length for all three operands, so each is first resized to the longest.
  ResizeBytes(*m, l);
  ResizeBytes(*e, l);
  ResizeBytes(*b, l);
  const std::string text = BytesToHex(ModPowBytes(*b, *e, *m, l, pump));
  const std::size_t first = text.find_first_not_of('0');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// Operands outside the conditions take the byte-string steps, whose results
// alone define them there.
std::string ModPowHex(const std::string& base, const std::string& exponent, const std::string& modulus,
                      EventPump& pump) {
  const std::optional<UInt128> b = ParseHexWords(base);
  const std::optional<UInt128> e = ParseHexWords(exponent);
  const std::optional<UInt128> m = ParseHexWords(modulus);
  // A modulus of 0 or 1, or a base not below the modulus (7 mod 5), falls through to the byte
  // route.
  if (b && e && m && *m >= 2 && *m < kModPow128Limit && *b < *m) return FormatHexWords(ModPow128(*b, *e, *m, pump));
  return ModPowHexByBytes(base, exponent, modulus, pump);
}

}  // namespace quorbel
