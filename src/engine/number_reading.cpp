#include "engine/number_reading.h"

#include <cstddef>
#include <string_view>

#include "numbers/run_error.h"

namespace quorbel {

namespace {

constexpr std::size_t kMostDigits = 27;

enum class Reading { kWhole, kRefused, kTooLarge };

struct WholeReading {
  Reading kind;
  Decimal value;  // at the text's own scale, when kind is kWhole
};

// Text that is not a number, or whose value has a fraction, is refused; a
// number beyond the Decimal range is too large.
WholeReading ReadWhole(const std::string& text) {
  if (!IsNumericText(text)) return {Reading::kRefused, {}};
  try {
    const Decimal value = Decimal::FromText(text);
    if (!value.IsWhole()) return {Reading::kRefused, {}};
    return {Reading::kWhole, value};
  } catch (const RunError& refusal) {
    const bool tooLarge = refusal.Number() == static_cast<int>(ErrorNumber::kOverflow);
    return {tooLarge ? Reading::kTooLarge : Reading::kRefused, {}};
  }
}

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

NumberReading ReadNumberToFactor(const std::string& text) {
  const WholeReading reading = ReadWhole(text);
  if (reading.kind == Reading::kRefused) return {Refusal::kNotWholeNumber, {}};
  if (reading.kind == Reading::kTooLarge || TrimSpaces(text).size() > kMostDigits) return {Refusal::kTooLong, {}};
  return {std::nullopt, reading.value.Floor()};
}

std::optional<Decimal> ReadWholeNumber(const std::string& text) {
  const WholeReading reading = ReadWhole(text);
  if (reading.kind != Reading::kWhole) return std::nullopt;
  return reading.value;
}

}  // namespace quorbel
