#include "numbers/number_text.h"

#include <charconv>
#include <cmath>

#include "numbers/run_error.h"
#include "numbers/whole_numbers.h"
#include "numbers/wide_uint.h"

namespace quorbel::number_text {
namespace {

constexpr long long kExponentClamp = 1'000'000'000;

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t pos) noexcept {
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos;
}

ScannedNumber NoNumberAt(std::size_t start) noexcept {
  ScannedNumber none;
  none.end = start;
  return none;
}

ScannedNumber ScanHexadecimal(std::string_view text, std::size_t start) noexcept {
  const std::size_t digits = start + 2;
  std::size_t pos = digits;
  while (pos < text.size() && HexDigitValue(text[pos]) >= 0) ++pos;
  // A bare "&h" is no number at all, not a zero.
  if (pos == digits) return NoNumberAt(start);
  ScannedNumber number;
  number.kind = ScannedNumber::Kind::kHexadecimal;
  number.hexDigits = text.substr(digits, pos - digits);
  number.end = pos;
  return number;
}

// An exponent marker followed by an optional sign and at least one digit;
// otherwise the number ends before the marker.
std::size_t ScanExponent(std::string_view text, std::size_t pos, long long& exponent) noexcept {
  if (pos >= text.size() || (text[pos] != 'e' && text[pos] != 'E')) return pos;
  std::size_t digits = pos + 1;
  const bool negative = digits < text.size() && text[digits] == '-';
  if (digits < text.size() && (text[digits] == '-' || text[digits] == '+')) ++digits;
  const std::size_t end = SkipDigits(text, digits);
  // Without digits the marker is left unread: "1e+" ends after the 1.
  if (end == digits) return pos;
  long long value = 0;
  for (std::size_t i = digits; i < end; ++i) {
    value = value * 10 + (text[i] - '0');
    // Clamping after each digit keeps value * 10 + 9 near 10^10, far inside long long, however
    // many exponent digits follow.
    if (value > kExponentClamp) value = kExponentClamp;
  }
  exponent = negative ? -value : value;
  return end;
}

}  // namespace

ScannedNumber ScanNumber(std::string_view text, std::size_t start) noexcept {
  // start must not exceed text.size(), as the subtraction is unsigned. The prefix is tested before
  // any sign, so "-&h10" is no number.
  if (text.size() - start >= 2 && text[start] == '&' && (text[start + 1] == 'h' || text[start + 1] == 'H')) {
    return ScanHexadecimal(text, start);
  }
  ScannedNumber number;
  std::size_t pos = start;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
    number.negative = text[pos] == '-';
    ++pos;
  }
  const std::size_t body = pos;
  pos = SkipDigits(text, pos);
  number.integerDigits = text.substr(body, pos - body);
  if (pos < text.size() && text[pos] == '.') {
    const std::size_t fraction = pos + 1;
    pos = SkipDigits(text, fraction);
    number.fractionDigits = text.substr(fraction, pos - fraction);
  }
  // One digit on either side of the point is enough: "5." and ".5" are numbers, "." and "-" are
  // not.
  if (number.integerDigits.empty() && number.fractionDigits.empty()) return NoNumberAt(start);
  pos = ScanExponent(text, pos, number.exponent);
  number.kind = ScannedNumber::Kind::kDecimal;
  number.unsignedText = text.substr(body, pos - body);
  number.end = pos;
  return number;
}

std::string_view TrimBlanks(std::string_view text) noexcept {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

namespace {

// Hexadecimal digits as an unsigned value: 30 significant digits (120 bits)
// are kept and the rest only counted, which leaves a correct rounding.
double HexadecimalToDouble(std::string_view digits) {
  constexpr std::size_t kKeptDigits = 30;
  std::size_t first = 0;
  while (first < digits.size() && digits[first] == '0') ++first;
  UInt128 kept = 0;
  bool droppedNonzero = false;
  std::size_t dropped = 0;
  for (std::size_t i = first; i < digits.size(); ++i) {
    if (i - first < kKeptDigits) {
      kept = (kept << 4) | static_cast<UInt128>(HexDigitValue(digits[i]));
    } else {
      droppedNonzero |= digits[i] != '0';
      ++dropped;
    }
  }
  constexpr std::size_t kBeyondDoubleRange = 300;  // 4 * 300 bits exceed 2^1024
  // Once digits are dropped, kept is at least 16^29, so this many more surely overflow. The check
  // also keeps 4 * dropped within int.
  if (dropped > kBeyondDoubleRange) throw RunError(ErrorNumber::kOverflow);
  const double value = wide::ToNearestDouble(kept, droppedNonzero, static_cast<int>(4 * dropped));
  if (std::isinf(value)) throw RunError(ErrorNumber::kOverflow);
  return value;
}

// Nonzero digits lie at or above the units place, so a range error is an
// overflow rather than an underflow.
bool ReachesUnits(const ScannedNumber& number) noexcept {
  const std::size_t firstNonzero = number.integerDigits.find_first_not_of('0');
  if (firstNonzero != std::string_view::npos) {
    // In "500e-2" the 5 has two digits after it, and -2 >= -2 puts it on the units place.
    return number.exponent >= -static_cast<long long>(number.integerDigits.size() - firstNonzero - 1);
  }
  const std::size_t fractionNonzero = number.fractionDigits.find_first_not_of('0');
  // In "0.05e2" the 5 has one zero before it, and 2 > 1 moves it to the units place.
  return fractionNonzero != std::string_view::npos && number.exponent > static_cast<long long>(fractionNonzero);
}

}  // namespace

double ToDouble(const ScannedNumber& number) {
  if (number.kind == ScannedNumber::Kind::kNone) return 0.0;
  if (number.kind == ScannedNumber::Kind::kHexadecimal) return HexadecimalToDouble(number.hexDigits);
  double value = 0.0;
  const char* first = number.unsignedText.data();
  const char* last = first + number.unsignedText.size();
  const std::from_chars_result result = std::from_chars(first, last, value);
  // from_chars reports too large and too small alike; a value too small becomes 0, and a minus
  // sign then makes it -0.0.
  if (result.ec == std::errc::result_out_of_range) {
    if (ReachesUnits(number)) throw RunError(ErrorNumber::kOverflow);
    value = 0.0;
  }
  return number.negative ? -value : value;
}

}  // namespace quorbel::number_text
