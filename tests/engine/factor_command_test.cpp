/*
 * Runs the Factor command on a recording window and checks what it leaves there: controls,
 * messages, report, factors and state flags. The parameterized test starts from the traces of an
 * earlier run and feeds texts that are refused, too long or factored. Three further tests cover
 * the root a perfect square leaves pending, a number edited before that root is used, and the Ctrl
 * flag. Tests that need an exact factorization choose the first draw, so the primality test meets
 * a known witness. In the two root tests the second command depends on the state left by the
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/factor_run.h"
#include "support/recording_host.h"
#include "support/report_lines.h"

namespace quorbel::testing {
namespace {

const std::string kTooLongMessage = "Integers cannot exceed 27 digits in this implementation.";

// Compares whole lines, so "Composite: 1000" does not satisfy a search for "Composite: 100".
bool HasLine(const Lines& report, const std::string& line) {
  return std::find(report.begin(), report.end(), line) != report.end();
}

// kTooLong differs from kRefused only by the message it shows; neither may start a run or touch
// the pending root.
enum class Outcome { kRefused, kTooLong, kRuns };

struct Input {
  const char* name;
  std::string text;
  Outcome outcome;
  std::string compositeLine;  // a line a run must add
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const Input& input, std::ostream* out) { *out << input.name; }

class NumberBoxInputs : public ::testing::TestWithParam<Input> {};

TEST_P(NumberBoxInputs, AreRefusedOrFactoredAndTheWindowIsRestored) {
  const Input& input = GetParam();
  ChosenDraws draws;
  RecordingHost window(draws);
  window.numberText = input.text;
  // The leftovers here and below must be non-empty or set beforehand: if they started blank, a
  // command that forgot to clear them would pass as well.
  window.report.lines = {"last run"};
  window.report.progressCaption = "///";
  window.report.factors = "5 * 7";
  window.state.bCancel = true;
  window.state.bNonprime = true;
  // Set for refused texts to show that they leave the flag alone. For a run it must be off, or the
  // search would stop after its first divisor.
  window.state.bTestFactor = input.outcome != Outcome::kRuns;  // a run would use it
  window.state.bRootPending = true;
  window.state.vRoot = -1;  // not handed over, and kept when the text is refused
  window.FactorCommand();

  // Holds for every outcome, so a refusal too has to unlock the controls, clear the hint and give
  // the focus back.
  EXPECT_EQ(window.controls, kLockedThenRestored);
  EXPECT_EQ(window.report.progressCaption, "");
  EXPECT_FALSE(window.state.bCancel);
  EXPECT_FALSE(window.state.bNonprime);
  EXPECT_EQ(window.numberText, input.text);
  switch (input.outcome) {
    case Outcome::kRefused:
    case Outcome::kTooLong:
      EXPECT_TRUE(window.report.lines.empty());
      EXPECT_EQ(window.report.factors, "");
      EXPECT_TRUE(window.state.bTestFactor);
      EXPECT_EQ(window.report.messages, input.outcome == Outcome::kTooLong ? Lines{kTooLongMessage} : Lines{});
      EXPECT_TRUE(window.state.bRootPending);
      EXPECT_EQ(window.state.vRoot, -1);
      break;
    case Outcome::kRuns:
      EXPECT_TRUE(HasLine(window.report.lines, input.compositeLine));
      // This line is reported when the factors do not multiply back to the number.
      EXPECT_FALSE(HasLine(window.report.lines, "Error.............!!!!!!!!!!!!!!!"));
      EXPECT_NE(window.report.factors, "");
      EXPECT_TRUE(window.report.messages.empty());
      EXPECT_FALSE(window.state.bRootPending);
      break;
  }
}

// The limit is not a plain count of characters: blanks around 27 digits are accepted, a minus
// before 27 digits is too long, and "1e30" is too long with four characters. "1e3" and "12.0" run
// because their values are whole.
INSTANTIATE_TEST_SUITE_P(
    FactorCommand, NumberBoxInputs,
    ::testing::Values(Input{"Empty", "", Outcome::kRefused, ""}, Input{"Letters", "abc", Outcome::kRefused, ""},
                      Input{"DigitsThenLetters", "12abc", Outcome::kRefused, ""},
                      Input{"Fraction", "12.5", Outcome::kRefused, ""},
                      Input{"FractionBelowOne", "0.5", Outcome::kRefused, ""},
                      Input{"Hexadecimal", "&hFF", Outcome::kRefused, ""},
                      Input{"TwentyEightDigits", "1234567890123456789012345678", Outcome::kTooLong, ""},
                      Input{"MinusAndTwentySevenDigits", "-123456789012345678901234567", Outcome::kTooLong, ""},
                      Input{"BeyondTheDecimalRange", "1e30", Outcome::kTooLong, ""},
                      Input{"Exponent", "1e3", Outcome::kRuns, "Composite: 1000"},
                      Input{"WholeWithAPoint", "12.0", Outcome::kRuns, "Composite: 12"},
                      Input{"TwentySevenDigitsInBlanks", "  108192439255836793390172913 ", Outcome::kRuns,
                            "Composite: 108192439255836793390172913"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(FactorCommand, PendingRootIsFactoredNext) {
  // The draw is (2 - 0.5) / 34, about 0.044, and floor(34 * 0.044) + 1 = 2. Witness 2 exposes 35:
  // 2^17 and 2^34 leave 32 and 9 modulo 35, neither 1 nor 34.
  ChosenDraws draws({DrawForWitness(2, 35)});
  RecordingHost window(draws);
  window.numberText = "1225";
  window.FactorCommand();
  EXPECT_EQ(window.report.lines, (Lines{"Perfect Square: 35 * 35", "", "To factor the root, click Factor again."}));
  EXPECT_EQ(window.report.factors, "");
  EXPECT_TRUE(window.state.bRootPending);

  // Choose starts a new list, so the second run again draws witness 2 first.
  draws.Choose({DrawForWitness(2, 35)});
  window.FactorCommand();
  EXPECT_EQ(window.numberText, "35");
  EXPECT_FALSE(window.state.bRootPending);
  EXPECT_EQ(window.report.lines,
            SearchReport("8^2 and 13^2", {DivisorLines("35", "Sqr Diff: 14 , 21  =  GCD: 7"), CompleteLines(2)}));
  // 14 + 21 = 35 and their gcd is 7, which leaves 35 / 7 = 5 as the second factor.
  EXPECT_EQ(window.report.factors, "7 * 5");
}

TEST(FactorCommand, EditedNumberCancelsThePendingRoot) {
  ChosenDraws draws({DrawForWitness(2, 35)});
  RecordingHost window(draws);
  window.numberText = "1225";
  window.FactorCommand();
  ASSERT_TRUE(window.state.bRootPending);

  // Unlike the direct writes to numberText, this goes through the window's setter. The next
  // command must factor 97 and not put the root 35 back in the box.
  window.SetNumberText("97");
  window.FactorCommand();
  EXPECT_EQ(window.numberText, "97");
  EXPECT_FALSE(window.state.bRootPending);
  EXPECT_EQ(window.report.lines, (Lines{"Prime: 1 * 97", ""}));
}

TEST(FactorCommand, CtrlFactorsAFreshTestNumberOnceTheTypedTextPasses) {
  struct Case {
    std::string typed;
    int testNumbersMade;
    Lines messages;
  };
  // Only 15 passes the check of the typed text; it is then replaced by 91, hence 13 * 7 and not
  // the factors of 15. The other two must fail before a test number is made.
  for (const Case& c :
       {Case{"abc", 0, {}}, Case{"1234567890123456789012345678", 0, {kTooLongMessage}}, Case{"15", 1, {}}}) {
    ChosenDraws draws({DrawForWitness(2, 91)});
    RecordingHost window(draws);
    window.numberText = c.typed;
    window.nextTestNumber = "91";
    window.state.bCtrl = true;
    window.FactorCommand();
    EXPECT_EQ(window.testNumbersMade, c.testNumbersMade) << c.typed;
    EXPECT_EQ(window.report.messages, c.messages) << c.typed;
    EXPECT_EQ(window.report.factors, c.testNumbersMade == 1 ? "13 * 7" : "") << c.typed;
    EXPECT_EQ(window.controls, kLockedThenRestored) << c.typed;
  }
}

}  // namespace
}  // namespace quorbel::testing
