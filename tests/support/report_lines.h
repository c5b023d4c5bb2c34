#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace quorbel::testing {

using Lines = std::vector<std::string>;

// The lines of a search over the window "lo^2 and hi^2", followed by parts.
inline Lines SearchReport(const std::string& bounds, std::initializer_list<Lines> parts) {
  Lines lines{"Evaluating number against perfect squares between: ", bounds, ""};
  for (const Lines& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// The three lines of a divisor found in N.
inline Lines DivisorLines(const std::string& N, const std::string& found) { return {"Composite: " + N, "", found}; }

inline Lines CompleteLines(int count) {
  return {"", "Factoring complete: " + std::to_string(count) + " prime factors", ""};
}

inline const Lines kNonprimeLines{"", "Some factors are nonprimes", "Double-click a factor to test it", ""};

// The factors of a factor box's text, in order.
inline Lines SplitFactorLine(const std::string& factorLine) {
  Lines factors;
  std::size_t start = 0;
  for (std::size_t star; (star = factorLine.find(" * ", start)) != std::string::npos; start = star + 3) {
    factors.push_back(factorLine.substr(start, star - start));
  }
  factors.push_back(factorLine.substr(start));
  return factors;
}

}  // namespace quorbel::testing
