/*
 * Turns one random draw into the text of a whole test number, odd unless Shift asked for even.
 */
#include "engine/test_number.h"

#include <cmath>

#include "numbers/divisibility.h"

namespace quorbel {

Decimal TestNumberFromDraw(float draw, bool even) {
  constexpr double kFourteenNines = 99999999999999.0;
  Decimal number = Decimal::FromDouble(std::floor(static_cast<double>(draw) * kFourteenNines));
  // A draw of 0 gives 0, which becomes 1, or 2 when even is set.
  if (QuotientFraction(number, 2) == 0) {
    number += 1;
  }
  if (even) {
    number += 1;  // odd until here
  }
  return number;
}

std::string NextTestNumber(RandomSource& random, bool& bShift) {
  random.Reseed();
  std::string number = TestNumberFromDraw(random.Next(), bShift).ToText();
  bShift = false;
  return number;
}

}  // namespace quorbel
