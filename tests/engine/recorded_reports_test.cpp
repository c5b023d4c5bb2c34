// Reports recorded from `quorbel --report` as it printed them before the
// engine took a request in place of a host: the window's runs must still
// give them word for word, draws included.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "primality/seeded_random_source.h"
#include "support/recording_host.h"

namespace quorbel::testing {
namespace {

// One recorded run: the settings to put in the window, and the text and message that must come
// out. The seed belongs to the record, since the verdicts, and with them the report, depend on the
// draws.
struct Recorded {
  const char* name;
  const char* number;
  std::uint64_t seed;
  const char* center;
  bool percent;
  bool walk;
  std::string report;  // the lines, then "Factors: " and "Candidates: " when there are any
  std::string message;
};

// Names a failing case by its number and seed, the two values needed to find its record.
void PrintTo(const Recorded& recorded, std::ostream* out) { *out << recorded.number << " seed " << recorded.seed; }

// The report as --report prints it, from the recorded controls.
std::string PrintedReport(const RecordingHost& window) {
  // Each line gets its own line end, so an empty report line shows as a blank one: the lines
  // "Prime: 1 * 97 " and "" become "Prime: 1 * 97 \n\n".
  std::string text;
  for (const std::string& line : window.report.lines) text += line + '\n';
  if (!window.report.factors.empty()) text += "Factors: " + window.report.factors + '\n';
  // The count is tested before it is read because a run may leave none, as a prime verdict does;
  // its record then has no such line.
  if (window.report.candidates) text += "Candidates: " + window.report.candidates->ToText() + '\n';
  return text;
}

class RecordedReports : public ::testing::TestWithParam<Recorded> {};

TEST_P(RecordedReports, AreGivenAgainWordForWord) {
  const Recorded& recorded = GetParam();
  // Stream 0 of the recorded seed has to be used here: another stream would give other draws and
  // could change verdicts such as 6 being called prime.
  SeededRandomSource random(SeededRandomSource::StreamSeed(recorded.seed, 0));
  RecordingHost window(random);
  window.numberText = recorded.number;
  window.centerText = recorded.center;
  // The record holds the opposite choice: percent true turns the square root mode off.
  window.squareRootMode = !recorded.percent;
  // Live update makes the search evaluate its candidates one by one, so this record checks that
  // the walk reports as the quick count does.
  window.state.bLiveUpdate = recorded.walk;
  window.FactorCommand();
  EXPECT_EQ(PrintedReport(window), recorded.report);
  // Compares the last message only, and an empty text stands for no message at all.
  EXPECT_EQ(window.report.messages.empty() ? "" : window.report.messages.back(), recorded.message);
}

// The blank before the line end is part of the recorded text; trimming it would fail each case
// that uses the heading.
constexpr const char* kHeading = "Evaluating number against perfect squares between: \n";

// Several records keep wrong verdicts on purpose: seed 68 calls 6 prime, and 163593 = 3 * 9 * 73 *
// 83 counts 9 among four prime factors. "97 " is quoted with its trailing blank. PercentOfN starts
// at 1.76 percent of 1000001, which is 17600, and ends 1000001 higher at 1017601. Overflow expects
// a message and an empty report, without factors or candidates.
INSTANTIATE_TEST_SUITE_P(
    Engine, RecordedReports,
    ::testing::Values(
        Recorded{"QuotedPrime", "97 ", 1, "1.76", false, false, "Prime: 1 * 97 \n\n", ""},
        Recorded{"LyingPrimeVerdict", "6", 68, "1.76", false, false, "Prime: 1 * 6\n\n", ""},
        Recorded{"SquareWithCompositeRoot", "1225", 1, "1.76", false, false,
                 "Perfect Square: 35 * 35\n\nTo factor the root, click Factor again.\n", ""},
        Recorded{"Nonprimes", "24", 1, "1.76", false, false,
                 std::string(kHeading) +
                     "7^2 and 11^2\n\nComposite: 24\n\nGen Num: 11 , 13  =  GCD: 3\nComposite: 8\n\n"
                     "Sqr Diff: 10 , 2  =  GCD: 2\nComposite: 4\n\nSqr Diff: 12 , 8  =  GCD: 4\n\n"
                     "Some factors are nonprimes\nDouble-click a factor to test it\n\n"
                     "Factors: 3 * 2 * 4\nCandidates: 5\n",
                 ""},
        Recorded{"LyingFactorVerdicts", "163593", 2, "1.76", false, false,
                 std::string(kHeading) + "711^2 and 1115^2\n\nComposite: 163593\n\nGen Num: 1115 , 162478  =  GCD: 3\n"
                                         "Composite: 54531\n\nSqr Diff: 945 , 53586  =  GCD: 9\nComposite: 6059\n\n"
                                         "Sqr Diff: 803 , 5256  =  GCD: 73\n\nFactoring complete: 4 prime factors\n\n"
                                         "Factors: 3 * 9 * 73 * 83\nCandidates: 16\n",
                 ""},
        Recorded{"PercentOfN", "1000001", 1, "1.76", true, false,
                 std::string(kHeading) +
                     "17600^2 and 1017601^2\n\nComposite: 1000001\n\nGen Num: 18649 , 981352  =  GCD: 101\n\n"
                     "Factoring complete: 2 prime factors\n\nFactors: 101 * 9901\nCandidates: 50\n",
                 ""},
        Recorded{"NegativeStartFactor", "91", 1, "-1", false, false,
                 std::string(kHeading) + "-9^2 and 0^2\n\nComposite: 91\n\nGen Num: 2 , 89  =  GCD: 7\n\n"
                                         "Factoring complete: 2 prime factors\n\nFactors: 7 * 13\nCandidates: 3\n",
                 ""},
        Recorded{"Walk", "91", 1, "1.76", false, true,
                 std::string(kHeading) + "15^2 and 24^2\n\nComposite: 91\n\nSqr Diff: 26 , 65  =  GCD: 13\n\n"
                                         "Factoring complete: 2 prime factors\n\nFactors: 13 * 7\nCandidates: 3\n",
                 ""},
        Recorded{"Overflow", "4294967297", 1, "1.76", false, false, "", "Overflow"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace quorbel::testing
