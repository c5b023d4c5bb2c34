#pragma once

#include <optional>
#include <type_traits>

#include "numbers/run_error.h"

namespace quorbel::testing {

constexpr int NumberOf(ErrorNumber number) { return static_cast<int>(number); }

// The error numbers as a test compares them.
inline constexpr int kInvalidArgument = NumberOf(ErrorNumber::kInvalidArgument);
inline constexpr int kOverflow = NumberOf(ErrorNumber::kOverflow);
inline constexpr int kDivisionByZero = NumberOf(ErrorNumber::kDivisionByZero);
inline constexpr int kTypeMismatch = NumberOf(ErrorNumber::kTypeMismatch);

// The number of the RunError that computation raises; 0 when it raises none.
template <typename Computation>
int RaisedErrorNumber(Computation&& computation) {
  try {
    computation();
  } catch (const RunError& error) {
    return error.Number();
  }
  return 0;
}

// A computation's value, or the number of the RunError it raised instead.
template <typename T>
struct Outcome {
  std::optional<T> value;
  int error = 0;
};

template <typename Computation>
auto OutcomeOf(Computation&& computation) -> Outcome<std::invoke_result_t<Computation&>> {
  try {
    return {computation(), 0};
  } catch (const RunError& error) {
    return {std::nullopt, error.Number()};
  }
}

}  // namespace quorbel::testing
