// Closing the window ends the program at once with status 0, also from the
// middle of a run or of a run nested in it: nothing after the close runs.
#include <cstdlib>

#include "window_fixture.h"

namespace quorbel {
namespace {

constexpr int kRunWentOn = 3;

TEST_F(WalkingWindowTest, ClosingDuringARunEndsTheProgramAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        WhenSearching([&] { form.close(); });
        Factor(kEndlessWalk);
        std::exit(kRunWentOn);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(WalkingWindowTest, ClosingDuringANestedRunEndsTheProgramAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        WhenSearching([&] {
          Box("txFactors").setText(kEndlessWalk);
          AtNextTurn([&] { form.close(); });
          DoubleClickFactorAt(0);
          std::exit(kRunWentOn);
        });
        Factor(kEndlessWalk);
        std::exit(kRunWentOn);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace quorbel
