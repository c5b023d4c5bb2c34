#pragma once

#include <stdexcept>
#include <string>

namespace quorbel {

// The error numbers a run can end with, and the descriptions shown to the user.
enum class ErrorNumber : int {
  kInvalidArgument = 5,      // "Invalid procedure call or argument"
  kOverflow = 6,             // "Overflow"
  kOutOfMemory = 7,          // "Out of memory"
  kSubscriptOutOfRange = 9,  // "Subscript out of range"
  kDivisionByZero = 11,      // "Division by zero"
  kTypeMismatch = 13,        // "Type mismatch"
};

// The one exception type of the program: a run-time error with its number and
// description, raised where it happens and caught at the end of a factoring run.
class RunError : public std::runtime_error {
 public:
  explicit RunError(ErrorNumber number);
  RunError(int number, const std::string& description);

  int Number() const noexcept { return number_; }
  const std::string& Description() const noexcept { return description_; }

 private:
  int number_;
  std::string description_;
};

// The standard description of an error number ("Overflow" for 6, ...).
std::string DescriptionOf(ErrorNumber number);

}  // namespace quorbel
