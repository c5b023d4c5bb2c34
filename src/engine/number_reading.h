#pragma once

#include <optional>
#include <string>

#include "numbers/decimal.h"

namespace quorbel {

// Why a number's text was not factored: it is no whole number (the window
// says nothing), it is longer than 27 characters or beyond the Decimal range
// (the window says so in a message box), or, for the command line's list of
// prime factors alone, it is below 0.
enum class Refusal { kNotWholeNumber, kTooLong, kNegative };

// A text read as the number to factor: its whole value at scale 0, or why
// it is refused. Blanks around the text do not count towards its length.
struct NumberReading {
  std::optional<Refusal> refusal;
  Decimal value;  // when nothing refused it
};

NumberReading ReadNumberToFactor(const std::string& text);

// A text read as a whole number: its value at the text's own scale, or
// nothing when it is not a number, has a fraction or is beyond the Decimal
// range. The factor test takes only such a text.
std::optional<Decimal> ReadWholeNumber(const std::string& text);

}  // namespace quorbel
