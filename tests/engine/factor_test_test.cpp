// The factor test without a window: the text a double-click selected in the
// factor box is factored at once, below the report, or ignored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/factor_run.h"
#include "support/recording_host.h"
#include "support/report_lines.h"

namespace quorbel::testing {
namespace {

struct FactorTestHost {
  FactorTestHost() : window(draws) {
    window.numberText = "24";
    window.report.lines = {"last run"};
    window.report.factors = "3 * 2 * 4";
  }
  ChosenDraws draws;
  RecordingHost window;
};

TEST(FactorTest, SelectionThatIsNoWholeNumberChangesNothing) {
  // "1e30" is beyond the Decimal range; "&h1F" is hexadecimal.
  for (const std::string selected : {"", "*", " * ", "2.5", "1e30", "12abc", "&h1F", "-"}) {
    SCOPED_TRACE(selected);
    FactorTestHost test;
    EXPECT_FALSE(test.window.FactorTest(selected));
    EXPECT_EQ(test.window.numberText, "24");
    EXPECT_FALSE(test.window.state.bTestFactor);
    EXPECT_EQ(test.window.report.lines, Lines{"last run"});
    EXPECT_EQ(test.window.report.factors, "3 * 2 * 4");
    EXPECT_TRUE(test.window.report.messages.empty());
    EXPECT_EQ(test.window.turns, 0);
  }
}

TEST(FactorTest, WholeNumberIsFactoredBelowTheReportWithTheControlsUntouched) {
  const struct {
    const char* selected;
    Lines added;
    const char* factors;
  } cases[] = {
      {"4", {"Perfect Square: 2 * 2", ""}, "2 * 2"},
      {"97", {"Prime: 1 * 97", ""}, "3 * 2 * 4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    FactorTestHost test;
    EXPECT_TRUE(test.window.FactorTest(c.selected));
    EXPECT_EQ(test.window.numberText, c.selected);
    EXPECT_TRUE(test.window.state.bTestFactor);
    Lines expected{"last run"};
    expected.insert(expected.end(), c.added.begin(), c.added.end());
    EXPECT_EQ(test.window.report.lines, expected);
    EXPECT_EQ(test.window.report.factors, c.factors);
    EXPECT_TRUE(test.window.controls.empty()) << "nothing is locked, hinted or focused";
  }
}

TEST(FactorTest, CompositeStopsAtItsFirstDivisorLeavingTheRestOneFactor) {
  FactorTestHost test;
  test.window.FactorTest("1155");  // 3 * 5 * 7 * 11
  EXPECT_EQ(test.window.numberText, "1155");
  const std::string& factors = test.window.report.factors;
  const std::size_t star = factors.find(" * ");
  ASSERT_NE(star, std::string::npos) << factors;
  EXPECT_EQ(factors.find(" * ", star + 1), std::string::npos) << factors;
  EXPECT_EQ(std::stoi(factors.substr(0, star)) * std::stoi(factors.substr(star + 3)), 1155);
  EXPECT_EQ(test.window.report.lines.front(), "last run");
  EXPECT_EQ(test.window.report.lines.end()[-3], "Some factors are nonprimes");
}

}  // namespace
}  // namespace quorbel::testing
