#include "engine/factor_run.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/factor_run.h"
#include "primality/probable_prime.h"
#include "support/recording_host.h"
#include "support/report_lines.h"

namespace quorbel::testing {
namespace {

TEST(FactorRun, NinetyOneSplitsAtTheThirdCandidate) {
  ChosenDraws draws({DrawForWitness(2, 91)});
  RecordingHost window(draws);
  window.numberText = "91";
  window.state.bLiveUpdate = true;
  window.FactorCommand();

  EXPECT_EQ(window.report.lines,
            SearchReport("15^2 and 24^2", {DivisorLines("91", "Sqr Diff: 26 , 65  =  GCD: 13"), CompleteLines(2)}));
  EXPECT_EQ(window.report.factors, "13 * 7");
  EXPECT_EQ(
      window.report.liveValues,
      (std::vector<LiveValues>{{"91", "9", "100"}, {"67", "24", "576"}, {"66", "25", "625"}, {"65", "26", "676"}}));
  EXPECT_EQ(window.report.ProgressToolTipText(), " 3 perfect square sums");
  EXPECT_EQ(window.state.vRoot, 0);
  EXPECT_EQ(window.lineShownLast, 8);
  EXPECT_TRUE(window.report.messages.empty());
}

TEST(FactorRun, LiveBoxesShowOnlyTheirFirstValuesWhenLiveUpdateIsOff) {
  ChosenDraws draws({DrawForWitness(2, 91)});
  RecordingHost window(draws);
  window.numberText = "91";
  window.FactorCommand();
  EXPECT_EQ(window.report.liveValues, (std::vector<LiveValues>{{"91", "9", "100"}}));
}

TEST(FactorRun, TrialDivisorKeepsTheCandidateInItsLine) {
  ChosenDraws draws({DrawForWitness(2, 6)});
  RecordingHost window(draws);
  window.numberText = "6";
  window.FactorCommand();
  EXPECT_EQ(window.report.lines,
            SearchReport("3^2 and 5^2", {DivisorLines("6", "Gen Num: 5 , 1  =  GCD: 3"), CompleteLines(2)}));
  EXPECT_EQ(window.report.factors, "3 * 2");
}

TEST(FactorRun, DivisorEqualToTheCofactorLeavesOne) {
  // 24 splits into 3, 2 and 4 when 8 is judged composite; the verdict on the
  // cofactor 1 decides whether 1 is stored as a last factor.
  ChosenDraws draws({DrawForWitness(5, 24), DrawForWitness(3, 8)});
  RecordingHost window(draws);
  window.numberText = "24";
  window.FactorCommand();

  EXPECT_EQ(window.report.lines,
            SearchReport("7^2 and 11^2", {DivisorLines("24", "Gen Num: 11 , 13  =  GCD: 3"),
                                          DivisorLines("8", "Sqr Diff: 10 , 2  =  GCD: 2"),
                                          DivisorLines("4", "Sqr Diff: 12 , 8  =  GCD: 4"), kNonprimeLines}));
  ChosenDraws anyDraws;
  NoEventPump pump;
  Decimal one = 1;
  EXPECT_EQ(window.report.factors, IsProbablePrime(one, anyDraws, pump) ? "3 * 2 * 4 * 1" : "3 * 2 * 4");
  EXPECT_FALSE(window.state.bNonprime);
}

struct ShortRun {
  const char* name;
  std::string text;
  std::vector<float> draws;
  Lines lines;
  std::string factors;
  std::vector<std::string> messages;
  bool rootPending;
};

void PrintTo(const ShortRun& run, std::ostream* out) { *out << run.name; }

class ShortRuns : public ::testing::TestWithParam<ShortRun> {};

TEST_P(ShortRuns, ReportTheirVerdict) {
  const ShortRun& run = GetParam();
  ChosenDraws draws(run.draws);
  RecordingHost window(draws);
  window.numberText = run.text;
  window.FactorCommand();
  EXPECT_EQ(window.report.lines, run.lines);
  EXPECT_EQ(window.report.factors, run.factors);
  EXPECT_EQ(window.report.messages, run.messages);
  EXPECT_EQ(window.state.bRootPending, run.rootPending);
  EXPECT_EQ(window.lineShownLast, static_cast<int>(run.lines.size()) - 1);
  EXPECT_EQ(window.controls, kLockedThenRestored);
}

INSTANTIATE_TEST_SUITE_P(
    FactorRun, ShortRuns,
    ::testing::Values(ShortRun{"PrimeRootSquare", "49", {}, {"Perfect Square: 7 * 7", ""}, "7 * 7", {}, false},
                      ShortRun{"CompositeRootSquare",
                               "144",
                               {DrawForWitness(5, 12)},
                               {"Perfect Square: 12 * 12", "", "To factor the root, click Factor again."},
                               "",
                               {},
                               true},
                      ShortRun{"Prime", "97", {}, {"Prime: 1 * 97", ""}, "", {}, false},
                      ShortRun{"PrimeQuotedWithItsBlank", "97 ", {}, {"Prime: 1 * 97 ", ""}, "", {}, false},
                      ShortRun{"Negative", "-15", {}, {}, "", {"Invalid procedure call or argument"}, false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(FactorRun, PrimeShortcutForgetsTheRoot) {
  ChosenDraws draws;
  RecordingHost window(draws);
  window.numberText = "97";
  Decimal N = 97;
  window.FactorNumber(N);
  EXPECT_EQ(window.state.vRoot, 0);
}

TEST(FactorRun, PercentModePlacesTheWindowOnNItself) {
  ChosenDraws draws({DrawForWitness(2, 1000001)});
  RecordingHost window(draws);
  window.numberText = "1000001";
  window.squareRootMode = false;
  window.FactorCommand();
  ASSERT_GE(window.report.lines.size(), 2U);
  EXPECT_EQ(window.report.lines[1], "17600^2 and 1017601^2");  // Int(0.0176 N), Int(1.0176 N)
  EXPECT_EQ(window.report.factors, "101 * 9901");
}

TEST(FactorRun, CenterTextThatIsNoNumberEndsTheRunAfterTheLiveBoxes) {
  for (const bool squareRootMode : {true, false}) {
    ChosenDraws draws({DrawForWitness(2, 91)});
    RecordingHost window(draws);
    window.numberText = "91";
    window.centerText = "abc";
    window.squareRootMode = squareRootMode;
    window.FactorCommand();
    EXPECT_TRUE(window.report.lines.empty());
    EXPECT_EQ(window.report.liveValues, (std::vector<LiveValues>{{"91", "9", "100"}}));
    EXPECT_EQ(window.report.messages, (std::vector<std::string>{"Type mismatch"}));
  }
}

TEST(FactorRun, WindowBeyondTheDecimalRangeEndsTheRunAfterTheFirstLine) {
  // 1000000 % of N: the bounds overflow once the first line is in the report.
  ChosenDraws draws;
  RecordingHost window(draws);
  window.numberText = "9000000000000000000000002";
  window.centerText = "1000000";
  window.squareRootMode = false;
  window.FactorCommand();
  EXPECT_EQ(window.report.lines, (std::vector<std::string>{"Evaluating number against perfect squares between: "}));
  EXPECT_EQ(window.report.messages, (std::vector<std::string>{"Overflow"}));
  EXPECT_EQ(window.report.factors, "");
}

TEST(FactorRun, RunEndDropsExactlyTheOldestLineOfAFullList) {
  ChosenDraws draws;
  RecordingHost window(draws);
  for (int k = 0; k < 32005; ++k) window.report.lines.push_back("line " + std::to_string(k));
  window.numberText = "97";
  Decimal N = 97;
  window.FactorNumber(N);
  ASSERT_EQ(window.report.lines.size(), 32006U);
  EXPECT_EQ(window.report.lines.front(), "line 1");
  EXPECT_EQ(window.report.lines.back(), "");
  EXPECT_EQ(window.lineShownLast, 32005);
}

TEST(FactorRun, CancelSetBeforeTheRunStopsAtTheFirstCandidate) {
  ChosenDraws draws({DrawForWitness(2, 91)});
  RecordingHost window(draws);
  window.numberText = "91";
  window.report.factors = "3 * 91";
  window.state.bCancel = true;
  Decimal N = 91;
  window.FactorNumber(N);
  EXPECT_EQ(window.report.lines, SearchReport("15^2 and 24^2", {}));
  EXPECT_EQ(window.Candidates(), 1);
  EXPECT_EQ(window.report.factors, "3 * 91");
}

TEST(FactorRun, FactorTestStopsAfterTheFirstDivisor) {
  // A prime cofactor leaves the flag set; the next run, a Factor run too,
  // stops after its first divisor, and a composite cofactor clears the flag.
  ChosenDraws draws({DrawForWitness(2, 91)});
  RecordingHost window(draws);
  window.state.bTestFactor = true;
  window.numberText = "91";
  Decimal N = 91;
  window.FactorNumber(N);
  EXPECT_EQ(window.report.factors, "13 * 7");
  EXPECT_TRUE(window.state.bTestFactor);

  // 105, then 35 at the pass end, five draws for 3 and 35 in the factor list.
  draws.Choose({DrawForWitness(2, 105), DrawForWitness(2, 35), 0.5F, 0.5F, 0.5F, 0.5F, 0.5F, DrawForWitness(2, 35)});
  window.numberText = "105";
  window.FactorCommand();
  EXPECT_EQ(window.report.lines,
            SearchReport("17^2 and 27^2", {DivisorLines("105", "Sqr Diff: 27 , 78  =  GCD: 3"), kNonprimeLines}));
  EXPECT_EQ(window.report.factors, "3 * 35");
  EXPECT_FALSE(window.state.bTestFactor);
}

TEST(FactorRun, CofactorJudgedPrimeByTheStopTestIsNotJudgedAgain) {
  // 27 gives the divisor 3 and the cofactor 9, which the stop test judges
  // prime with five lying witnesses. The factor list then tests 3 and 9; a
  // second verdict at the pass end would take the draws meant for them.
  ChosenDraws draws(DrawsForNonprimeTwentySeven());
  RecordingHost window(draws);
  window.onTurn = [&window] {
    if (window.Candidates() > 1000) window.state.bCancel = true;
  };
  window.numberText = "27";
  window.FactorCommand();
  EXPECT_EQ(window.report.lines,
            SearchReport("8^2 and 13^2", {DivisorLines("27", "Gen Num: 13 , 14  =  GCD: 3"), kNonprimeLines}));
  EXPECT_EQ(window.report.factors, "3 * 9");
}

TEST(FactorRun, NestedRunKeepsTheOuterRunsValues) {
  // A factor test handled inside the first pump turn of the outer search,
  // whether the searches count quiet candidates or evaluate each one.
  for (const bool walk : {false, true}) {
    SCOPED_TRACE(walk ? "every candidate evaluated" : "quiet candidates counted");
    ChosenDraws draws({DrawForWitness(2, 91), DrawForWitness(2, 6)});
    RecordingHost window(draws);
    window.factors.known = !walk;
    window.numberText = "91";
    bool nested = false;
    window.onTurn = [&] {
      if (nested || window.Candidates() == 0) return;
      nested = true;
      window.numberText = "6";
      Decimal inner = 6;
      window.FactorNumber(inner);
      EXPECT_EQ(window.report.factors, "3 * 2");
      window.numberText = "91";
    };
    window.FactorCommand();
    const Lines inner = SearchReport("3^2 and 5^2", {DivisorLines("6", "Gen Num: 5 , 1  =  GCD: 3"), CompleteLines(2)});
    EXPECT_EQ(
        window.report.lines,
        SearchReport("15^2 and 24^2", {inner, DivisorLines("91", "Sqr Diff: 26 , 65  =  GCD: 13"), CompleteLines(2)}));
    EXPECT_EQ(window.report.factors, "13 * 7");
    EXPECT_EQ(window.factors.asked.size(), 2U) << "one factorization for each search";
  }
}

}  // namespace
}  // namespace quorbel::testing
