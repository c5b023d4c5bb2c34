/*
 * Decides whether a text is a number and reads it as a Double. The strict readings share one scan
 * that must span the whole text between blanks, while the lenient one ignores whatever follows the
 * number.
 */
#include "numbers/decimal.h"
#include "numbers/number_text.h"
#include "numbers/run_error.h"

namespace quorbel {

namespace {

// The number that fills the whole text but for blanks around it.
number_text::ScannedNumber ScanWholeText(std::string_view text) noexcept {
  const std::string_view trimmed = number_text::TrimBlanks(text);
  number_text::ScannedNumber number = number_text::ScanNumber(trimmed, 0);
  // In "12x" the scan ends at 2 of 3 characters, so the kind drops to kNone, the one sign of
  // failure the callers test.
  if (number.end != trimmed.size()) number.kind = number_text::ScannedNumber::Kind::kNone;
  return number;
}

}  // namespace

bool IsNumericText(std::string_view text) {
  const number_text::ScannedNumber number = ScanWholeText(text);
  if (number.kind == number_text::ScannedNumber::Kind::kNone) return false;
  try {
    // Converted only to learn whether it overflows: a well-formed number beyond the Double range
    // is not numeric.
    number_text::ToDouble(number);
    return true;
  } catch (const RunError&) {
    return false;
  }
}

double TextToDouble(std::string_view text) {
  const number_text::ScannedNumber number = ScanWholeText(text);
  if (number.kind == number_text::ScannedNumber::Kind::kNone) throw RunError(ErrorNumber::kTypeMismatch);
  return number_text::ToDouble(number);
}

// Declared in tests/support/test_readings.h: only the tests read text
// leniently.
double LenientTextToDouble(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && number_text::IsBlank(text[start])) ++start;
  return number_text::ToDouble(number_text::ScanNumber(text, start));
}

}  // namespace quorbel
