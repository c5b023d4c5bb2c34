/*
 * Checks the shortcut that squares a root only when the result fits a Decimal against a
 * multiplication that catches the overflow, and checks that the square root is rounded down.
 */
#include "engine/search_values.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "numbers/run_error.h"

namespace quorbel::testing {
namespace {

// The walk's guarded square: multiply, and keep the old value when the
// product is beyond the Decimal range.
void KeepSquareByTheWalk(const Decimal& root, Decimal& square) {
  try {
    // When the product throws, the assignment never happens, so square keeps its old value.
    square = root * root;
  } catch (const RunError&) {
  }
}

void ExpectSameSquare(const Decimal& root) {
  // 12345 is no perfect square, so with a whole root a kept value can't pass for a computed one.
  const Decimal previous = 12345;
  Decimal fast = previous;
  Decimal walked = previous;
  KeepSquareInRange(root, fast);
  KeepSquareByTheWalk(root, walked);
  EXPECT_EQ(fast.ToText(), walked.ToText()) << root.ToText();
}

TEST(KeepSquareInRange, AgreesWithTheGuardedMultiplication) {
  // (2^48 - 1)^2 is just under 2^96 and fits; 2^48 squared is 2^96, one past the largest Decimal.
  const std::int64_t edge = std::int64_t{1} << 48;
  for (const std::int64_t root :
       {std::int64_t{0}, std::int64_t{1}, edge - 2, edge - 1, edge, edge + 1, -(edge - 1), -edge}) {
    ExpectSameSquare(Decimal(root));
  }
  std::mt19937_64 random(48);
  for (int k = 0; k < 20000; ++k) {
    const int bits = 1 + static_cast<int>(random() % 60);
    // bits is 1 to 60, so the shift is 4 to 63 and never the undefined 64.
    const auto magnitude = static_cast<std::int64_t>(random() >> (64 - bits));
    ExpectSameSquare(Decimal(k % 2 == 0 ? magnitude : -magnitude));
  }
  // Fractions just below 2^48, whose squares round near the end of the range.
  for (const char* root : {"281474976710655.5", "281474976710655.9999", "-281474976710655.99999"}) {
    ExpectSameSquare(Decimal::FromText(root));
  }
}

TEST(KeepSquareInRange, LeavesTheEmptyValueEmptyBeyondTheRange) {
  Decimal square;
  KeepSquareInRange(Decimal(std::int64_t{1} << 48), square);
  EXPECT_TRUE(square.IsEmpty());
}

TEST(FloorSquareRoot, RoundsTheDoubleRootDown) {
  EXPECT_EQ(FloorSquareRoot(91).ToText(), "9");
  EXPECT_EQ(FloorSquareRoot(100).ToText(), "10");
  // The root is about 9.95, so rounding to nearest would give 10.
  EXPECT_EQ(FloorSquareRoot(99).ToText(), "9");
  EXPECT_EQ(FloorSquareRoot(Decimal::FromText("999999999999999999999999999")).ToText(), "31622776601683");
}

}  // namespace
}  // namespace quorbel::testing
