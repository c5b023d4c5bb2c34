#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/factor_run.h"
#include "support/recording_host.h"
#include "support/report_lines.h"

namespace quorbel::testing {
namespace {

// 250037 × 400679: no candidate gives a divisor before the 125018th.
const std::string kSlowSemiprime = "100184575123";
// Three times that: 3 is found at once, the rest as slowly.
const std::string kThreeTimesSlowSemiprime = "300553725369";

const Lines kWarning{"Composite: 100184575123", "", "Probable semiprime (comprises 2 similarly sized primes).",
                     "Factoring may require a long time... (or press Esc to cancel).", ""};

// Runs the Factor command on text, evaluating every candidate, and presses
// Esc in the pump turn of the given candidate; remembers the report and the
// strip after chosen candidates.
struct StoppedSearch {
  StoppedSearch(const std::string& text, long long escAt, const std::vector<long long>& watched) : window(draws) {
    window.numberText = text;
    window.factors.known = false;
    window.onTurn = [this, escAt, watched] {
      const long long candidate = window.Candidates();
      if (std::find(watched.begin(), watched.end(), candidate) != watched.end()) {
        linesAfter[candidate] = window.report.lines;
        stripAfter[candidate] = window.report.progressCaption;
      }
      if (candidate == escAt) window.state.bCancel = true;
    };
    window.FactorCommand();
  }

  ChosenDraws draws;
  RecordingHost window;
  std::map<long long, Lines> linesAfter;
  std::map<long long, std::string> stripAfter;
};

TEST(LongSearch, WarnsAtTheHundredThousandthCandidateAndStopsAtEsc) {
  const StoppedSearch search(kSlowSemiprime, 100001, {999, 1000, 60000, 61000, 62000, 99999, 100000, 100001});
  const Lines warned = SearchReport("557073^2 and 873592^2", {kWarning});
  EXPECT_EQ(search.linesAfter.at(99999), SearchReport("557073^2 and 873592^2", {}));
  EXPECT_EQ(search.linesAfter.at(100000), warned);
  EXPECT_EQ(search.linesAfter.at(100001), warned);

  EXPECT_EQ(search.stripAfter.at(999), "");
  EXPECT_EQ(search.stripAfter.at(1000), "/");
  EXPECT_EQ(search.stripAfter.at(60000), std::string(60, '/'));
  EXPECT_EQ(search.stripAfter.at(61000), "");
  EXPECT_EQ(search.stripAfter.at(62000), "/");

  // Esc in the turn after candidate 100001 is seen by the next candidate.
  EXPECT_EQ(search.window.Candidates(), 100002);
  EXPECT_EQ(search.window.report.lines, warned);
  EXPECT_EQ(search.window.report.factors, "");
  EXPECT_EQ(search.window.report.ProgressToolTipText(), " 100002 perfect square sums");
  EXPECT_EQ(search.window.controls, kLockedThenRestored);
}

TEST(LongSearch, NoWarningOnceADivisorWasFound) {
  const StoppedSearch search(kThreeTimesSlowSemiprime, 100001, {});
  EXPECT_EQ(search.window.Candidates(), 100002);
  const Lines& report = search.window.report.lines;
  EXPECT_NE(std::find(report.begin(), report.end(), "Composite: 300553725369"), report.end());
  EXPECT_EQ(std::find(report.begin(), report.end(), kWarning[2]), report.end());
  EXPECT_EQ(search.window.report.factors, "");
}

}  // namespace
}  // namespace quorbel::testing
