#include "engine/square_window_search.h"

#include <string>
#include <utility>

#include "engine/candidate_steps.h"
#include "engine/prime_verdict.h"
#include "engine/quiet_candidates.h"
#include "engine/search.h"
#include "engine/search_values.h"

namespace quorbel {

namespace {

using Whole = unsigned __int128;

struct PositionRange {
  __int128 lo;
  __int128 hi;
};

PositionRange StartSearch(Search& search, WindowOps& window) {
  search.floorRoot = FloorSquareRoot(search.N);
  KeepSquareInRange(search.floorRoot + 1, search.vPSq);
  window.SetLiveValues(search.N.Abs(), search.floorRoot, search.vPSq);

  const std::string centerText = window.CenterText();
  Decimal vBase;
  Decimal vCenter;
  if (window.SquareRootModeChosen()) {
    vBase = search.floorRoot;
    vCenter = Decimal::FromText(centerText);
  } else {
    vBase = search.N;
    vCenter = Decimal::FromDouble(TextToDouble(centerText) / 100);
  }
  const Decimal vCenter1 = vCenter + 1;

  // The first line comes before the bounds, so that it stays when they are
  // beyond the Decimal range.
  window.AddReportLine("Evaluating number against perfect squares between: ");
  const Decimal lo = (vCenter * vBase).Floor();
  const Decimal hi = (vCenter1 * vBase).Floor();
  window.AddReportLine(lo.ToText() + "^2 and " + hi.ToText() + "^2");
  window.AddReportLine("");
  window.FitListScroll();
  return {WholeValue(lo), WholeValue(hi)};
}

// N's prime factors, when N is a whole number they can be had for.
std::optional<CandidateEvents> EventsOf(const Decimal& N, WindowOps& window) {
  if (N.Scale() != 0 || N.IsNegative() || N.IsZero()) return std::nullopt;
  const WholeNumber number = N.RawCoefficient();
  auto primes = window.Factorizer().Factor(number);
  if (!primes) return std::nullopt;
  return CandidateEvents::For(number, std::move(*primes));
}

// After a candidate has divided N, its primes follow N; when they cannot, the
// search goes on evaluating every candidate. A number of 10^28 or more has
// none to follow: its primes are asked for once a division brings it below.
void FollowDivision(Whole numberBefore, Search& search, WindowOps& window) {
  if (search.N.RawCoefficient() == numberBefore) return;
  const Whole numberAfter = search.N.RawCoefficient();
  if (!search.events) {
    if (numberBefore >= kExactBelow && numberAfter < kExactBelow) search.events = EventsOf(search.N, window);
    return;
  }
  const bool followed = search.N.Scale() == 0 && numberAfter != 0 && numberBefore % numberAfter == 0 &&
                        search.events->DivideOut(numberBefore / numberAfter);
  if (!followed) search.events.reset();
}

// One pass over the window: candidates that give no divisor are counted in
// runs, and every other candidate is evaluated.
CandidateEnd SearchPass(const PositionRange& range, Search& search, WindowOps& window) {
  __int128 vPos = range.lo;
  while (vPos <= range.hi) {
    const Whole quiet = QuietCandidateCount(vPos, range.hi, search, window);
    if (quiet > 0) {
      CountQuietCandidates(quiet, vPos, search, window);
      vPos += static_cast<__int128>(quiet);
      if (window.State().bCancel) return CandidateEnd::kCancel;
      window.Turn();
      continue;
    }
    const Whole numberBefore = search.N.RawCoefficient();
    const CandidateEnd end = EvaluateCandidate(WholeDecimal(vPos), search, window);
    FollowDivision(numberBefore, search, window);
    if (end != CandidateEnd::kNext) return end;
    ++vPos;
  }
  return CandidateEnd::kNext;
}

// The pass end: true when the search is over and its factors are complete.
bool SearchIsOver(Search& search, WindowOps& window) {
  const Decimal T = Decimal::FromText(window.NumberText());
  if (search.vProduct >= T) return true;
  if (T != search.N * search.vProduct) return false;
  if (search.cofactorJudgedPrime || JudgedPrime(search.N, window)) {
    search.StoreFactor(search.nFactor + 1, search.N);
    return true;
  }
  WindowState& state = window.State();
  if (!state.bTestFactor) return false;
  state.bTestFactor = false;
  return true;
}

}  // namespace

std::optional<std::vector<Decimal>> SquareWindowSearch(Decimal& N, WindowOps& window) {
  Search search{N};
  const PositionRange range = StartSearch(search, window);
  search.events = EventsOf(search.N, window);
  while (true) {
    if (SearchPass(range, search, window) == CandidateEnd::kCancel) return std::nullopt;
    if (SearchIsOver(search, window)) return std::move(search.vFactors);
  }
}

}  // namespace quorbel
