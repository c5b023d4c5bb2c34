#pragma once

#include <cstddef>
#include <string_view>

// The shape of a number written as text, shared by the strict and lenient
// readings: decimal digits with a sign, a point and an exponent, or "&h" and
// hexadecimal digits.
namespace quorbel::number_text {

inline bool IsBlank(char c) noexcept { return c == ' ' || c == '\t'; }

struct ScannedNumber {
  enum class Kind { kNone, kDecimal, kHexadecimal };
  Kind kind = Kind::kNone;
  bool negative = false;
  std::string_view integerDigits;   // decimal digits before the point
  std::string_view fractionDigits;  // decimal digits after the point
  long long exponent = 0;           // clamped far beyond any representable value
  std::string_view unsignedText;    // the decimal number after its sign
  std::string_view hexDigits;
  std::size_t end = 0;  // the position just after the number
};

// The longest number that starts at position start; Kind::None (with end ==
// start) when none does.
ScannedNumber ScanNumber(std::string_view text, std::size_t start) noexcept;

// The text without its leading and trailing blanks.
std::string_view TrimBlanks(std::string_view text) noexcept;

// A scanned number's nearest Double; RunError(Overflow) beyond the Double range.
double ToDouble(const ScannedNumber& number);

}  // namespace quorbel::number_text
