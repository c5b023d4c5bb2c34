// A run reads the window's live state where it stands at each read, not as
// it stood when the run began: a pump turn (a key, a click, a nested run)
// may have changed it in between.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/recording_host.h"
#include "support/report_lines.h"

namespace quorbel::testing {
namespace {

// Changes the window once, at the first pump turn that finds the condition.
void ChangeOnceWhen(RecordingHost& window, std::function<bool()> condition, std::function<void()> change) {
  window.onTurn = [done = false, condition = std::move(condition), change = std::move(change)]() mutable {
    if (done || !condition()) return;
    done = true;
    change();
  };
}

TEST(LiveSources, ThePrimeVerdictQuotesTheNumberBoxAsItStandsAfterTheTest) {
  ChosenDraws draws;
  RecordingHost window(draws);
  window.numberText = "97";
  ChangeOnceWhen(
      window, [] { return true; }, [&window] { window.numberText = std::string("0097"); });
  window.FactorCommand();
  EXPECT_EQ(window.report.lines, (Lines{"Prime: 1 * 0097", ""}));
}

TEST(LiveSources, ThePassEndAndTheProductCheckReadTheNumberBoxAfresh) {
  // The box reads 1 once the search is under way: the first divisor's pass
  // end finds the search over, and the factors do not multiply back to 1.
  ChosenDraws draws({DrawForWitness(2, 91)});
  RecordingHost window(draws);
  window.numberText = "91";
  window.factors.known = false;
  ChangeOnceWhen(
      window, [&window] { return window.Candidates() == 1; }, [&window] { window.numberText = std::string("1"); });
  window.FactorCommand();
  EXPECT_EQ(window.report.lines, SearchReport("15^2 and 24^2", {DivisorLines("91", "Sqr Diff: 26 , 65  =  GCD: 13"),
                                                                CompleteLines(2),
                                                                {"Error.............!!!!!!!!!!!!!!!"}}));
  EXPECT_EQ(window.report.factors, "13 * 7");
}

TEST(LiveSources, TheSearchPlacesItsWindowByTheSettingsAsItStarts) {
  // Changed while the primality test of 91 turns the pump, before the
  // search begins.
  const struct {
    const char* what;
    std::function<void(RecordingHost&)> change;
    std::string bounds;
  } cases[] = {
      {"start factor", [](RecordingHost& window) { window.centerText = std::string("2"); }, "18^2 and 27^2"},
      {"percent of N", [](RecordingHost& window) { window.squareRootMode = false; }, "1^2 and 92^2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ChosenDraws draws({DrawForWitness(2, 91)});
    RecordingHost window(draws);
    window.numberText = "91";
    ChangeOnceWhen(
        window, [] { return true; }, [&] { c.change(window); });
    window.FactorCommand();
    ASSERT_GE(window.report.lines.size(), 2U);
    EXPECT_EQ(window.report.lines[1], c.bounds);
  }
}

TEST(LiveSources, AFactorTestFlagSetDuringTheRunStopsTheSearchAfterItsFirstDivisor) {
  // Set as a nested factor test sets it, while the primality test of 105
  // turns the pump: the search stops at 3, and 35 fails the pass end's
  // test, which clears the flag.
  ChosenDraws draws(
      {DrawForWitness(2, 105), DrawForWitness(2, 35), 0.5F, 0.5F, 0.5F, 0.5F, 0.5F, DrawForWitness(2, 35)});
  RecordingHost window(draws);
  window.numberText = "105";
  ChangeOnceWhen(
      window, [] { return true; }, [&window] { window.state.bTestFactor = true; });
  window.FactorCommand();
  EXPECT_EQ(window.report.lines,
            SearchReport("17^2 and 27^2", {DivisorLines("105", "Sqr Diff: 27 , 78  =  GCD: 3"), kNonprimeLines}));
  EXPECT_EQ(window.report.factors, "3 * 35");
  EXPECT_FALSE(window.state.bTestFactor);
}

TEST(LiveSources, LiveUpdateSwitchedDuringTheSearchTakesEffectAtTheNextCandidate) {
  // 91's candidates are 24, 25 and 26, which gives 13; the live boxes show
  // their first values, then each candidate evaluated while Update is on.
  const struct {
    const char* what;
    bool liveAtStart;
    bool primesKnown;
    std::vector<LiveValues> shown;
  } cases[] = {
      {"switched on, walking", false, false, {{"91", "9", "100"}, {"66", "25", "625"}, {"65", "26", "676"}}},
      // The quiet candidates 24 and 25 are counted at once, before a turn.
      {"switched on, counting quiet runs", false, true, {{"91", "9", "100"}, {"65", "26", "676"}}},
      {"switched off", true, true, {{"91", "9", "100"}, {"67", "24", "576"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ChosenDraws draws({DrawForWitness(2, 91)});
    RecordingHost window(draws);
    window.numberText = "91";
    window.state.bLiveUpdate = c.liveAtStart;
    window.factors.known = c.primesKnown;
    ChangeOnceWhen(
        window, [&window] { return window.Candidates() >= 1; },
        [&window] { window.state.bLiveUpdate = !window.state.bLiveUpdate; });
    window.FactorCommand();
    EXPECT_EQ(window.report.liveValues, c.shown);
    EXPECT_EQ(window.report.factors, "13 * 7");
  }
}

}  // namespace
}  // namespace quorbel::testing
