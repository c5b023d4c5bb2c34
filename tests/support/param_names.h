#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel::testing {

// A parameterized test's name made from a text, so that ctest lists the same
// readable name on every run: letters and digits stay, a dash reads "Dash",
// '=' "Is" and '.' "Point", and anything else becomes '_'.
inline std::string ParamNameFromText(std::string_view text) {
  std::string name;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
      name += c;
    } else if (c == '-') {
      name += "Dash";
    } else if (c == '=') {
      name += "Is";
    } else if (c == '.') {
      name += "Point";
    } else {
      name += '_';
    }
  }
  return name;
}

// The name of a case given by its arguments, one '_' between each two; a
// number alone reads "Number91", as a bare index would look otherwise.
inline std::string ParamNameFromArguments(const std::vector<const char*>& arguments) {
  if (arguments.empty()) return "NoArguments";
  std::string name;
  for (const char* argument : arguments) {
    if (!name.empty()) name += '_';
    name += ParamNameFromText(argument);
  }
  const bool digitsOnly = std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
  return digitsOnly ? "Number" + name : name;
}

}  // namespace quorbel::testing
