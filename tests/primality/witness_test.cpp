#include "primality/witness.h"

#include <gtest/gtest.h>

#include "support/random_draws.h"

namespace quorbel {
namespace {

using testing::DrawForWitness;

struct WitnessCase {
  const char* n;
  const char* d;
  float r;
  const char* witness;
};

class WitnessFromDrawTest : public ::testing::TestWithParam<WitnessCase> {};

TEST_P(WitnessFromDrawTest, ScalesTheDrawAndSquaresSmallWitnessesAbove2To31) {
  const WitnessCase& c = GetParam();
  EXPECT_EQ(WitnessFromDraw(Decimal::FromText(c.n), Decimal::FromText(c.d), c.r).ToText(), c.witness);
}

INSTANTIATE_TEST_SUITE_P(Draws, WitnessFromDrawTest,
                         ::testing::Values(
                             // 1 <= a <= n - 1: the draw 0 and the largest draw below 1, read as 0.9999999.
                             WitnessCase{"9", "1", 0.0f, "1"}, WitnessCase{"9", "1", 1.0f - 0x1p-24f, "8"},
                             WitnessCase{"9", "1", DrawForWitness(5, 9), "5"},
                             // n = 2^31 is not above 2^31: no squaring although 4 < d.
                             WitnessCase{"2147483648", "2147483647", DrawForWitness(2, 2147483648.0), "2"},
                             WitnessCase{"2147483650", "1073741825", DrawForWitness(2, 2147483650.0), "4"},
                             // Squared only while a^2 < d.
                             WitnessCase{"2147483651", "1073741825", DrawForWitness(30000, 2147483651.0), "900000000"},
                             WitnessCase{"2147483651", "1073741825", DrawForWitness(40000, 2147483651.0), "40000"},
                             // 2^-26 reads as 1.490116e-8, giving a = 32782553; its square
                             // 1074695781197809 keeps 15 significant digits.
                             WitnessCase{"2200000000000003", "1100000000000001", 0x1p-26f, "1074695781197810"}),
                         [](const auto& paramInfo) {
                           return std::string("N") + paramInfo.param.n + "Witness" + paramInfo.param.witness;
                         });

}  // namespace
}  // namespace quorbel
