/*
 * Builds the program's run-time errors: an ErrorNumber is turned into its text, and number and
 * text travel together in the exception.
 */
#include "numbers/run_error.h"

namespace quorbel {

RunError::RunError(ErrorNumber number) : RunError(static_cast<int>(number), DescriptionOf(number)) {}

// The base class gets the text too, so what() and Description() agree.
RunError::RunError(int number, const std::string& description)
    : std::runtime_error(description), number_(number), description_(description) {}

std::string DescriptionOf(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::kInvalidArgument: return "Invalid procedure call or argument";
    case ErrorNumber::kOverflow: return "Overflow";
    case ErrorNumber::kOutOfMemory: return "Out of memory";
    case ErrorNumber::kSubscriptOutOfRange: return "Subscript out of range";
    case ErrorNumber::kDivisionByZero: return "Division by zero";
    case ErrorNumber::kTypeMismatch: return "Type mismatch";
  }
  // Reached by a value outside the enumerators: 99 gives "Run-time error 99".
  std::string unknown = "Run-time error ";
  unknown += std::to_string(static_cast<int>(number));
  return unknown;
}

}  // namespace quorbel
