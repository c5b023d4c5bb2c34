#include "engine/candidate_root_search.h"

#include <utility>

#include "engine/candidate_evaluation.h"
#include "engine/prime_verdict.h"
#include "engine/search.h"
#include "engine/search_values.h"
#include "engine/skip_ahead.h"
#include "engine/step_writing.h"
#include "engine/whole_candidate_evaluation.h"

namespace quorbel {

namespace {

struct PositionRange {
  Int128 lo;
  Int128 hi;
};

PositionRange StartSearch(Search& search, const RunRequest& run) {
  search.floorRoot = FloorSquareRoot(search.N);
  KeepSquareInRange(search.floorRoot + 1, search.vPSq);
  run.events.LiveValues(search.N.Abs(), search.floorRoot, search.vPSq);

  const std::string centerText = run.source.CenterText();
  Decimal vBase;
  Decimal vCenter;
  if (run.source.SquareRootMode()) {
    vBase = search.floorRoot;
    vCenter = Decimal::FromText(centerText);
  } else {
    vBase = search.N;
    vCenter = Decimal::FromDouble(TextToDouble(centerText) / 100);
  }
  const Decimal vCenter1 = vCenter + 1;

  // The first line comes before the bounds, so that it stays when they are
  // beyond the Decimal range.
  WriteStep(StepKind::kSearchWindowHeading, search.outcome, run.events);
  const Decimal lo = (vCenter * vBase).Floor();
  const Decimal hi = (vCenter1 * vBase).Floor();
  WriteStep({.kind = StepKind::kSearchWindowBounds, .value = lo, .upper = hi}, search.outcome, run.events);
  WriteStep(StepKind::kBlank, search.outcome, run.events);
  run.events.LinesToFit();
  return {WholeValue(lo), WholeValue(hi)};
}

// N's prime factors, when N is a whole number they can be had for.
std::optional<CandidateEvents> EventsOf(const Decimal& N, const RunRequest& run) {
  if (N.Scale() != 0 || N.IsNegative() || N.IsZero()) return std::nullopt;
  const UInt128 number = N.RawCoefficient();
  auto primes = run.factorizer.Factor(number);
  if (!primes) return std::nullopt;
  return CandidateEvents::For(number, std::move(*primes));
}

// After a candidate has divided N, its primes follow N; when they cannot, the
// search goes on evaluating every candidate. A number of 10^28 or more has
// none to follow: its primes are asked for once a division brings it below.
void FollowDivision(UInt128 numberBefore, Search& search, const RunRequest& run) {
  if (search.N.RawCoefficient() == numberBefore) return;
  const UInt128 numberAfter = search.N.RawCoefficient();
  if (!search.events) {
    if (numberBefore >= kTenPow28 && numberAfter < kTenPow28) search.events = EventsOf(search.N, run);
    return;
  }
  const bool followed = search.N.Scale() == 0 && numberAfter != 0 && numberBefore % numberAfter == 0 &&
                        search.events->DivideOut(numberBefore / numberAfter);
  if (!followed) search.events.reset();
}

// One pass over the search window: candidates that give no divisor are counted in
// runs, and every other candidate is evaluated.
CandidateEnd SearchPass(const PositionRange& range, Search& search, const RunRequest& run) {
  Int128 vPos = range.lo;
  while (vPos <= range.hi) {
    const UInt128 quiet = QuietRunLength(vPos, range.hi, search, run);
    if (quiet > 0) {
      SkipQuietRun(quiet, vPos, search, run);
      vPos += static_cast<Int128>(quiet);
      if (run.source.Cancelled()) return CandidateEnd::kCancel;
      run.pump.Turn();
      continue;
    }
    const UInt128 numberBefore = search.N.RawCoefficient();
    CandidateEnd end = CandidateEnd::kNext;
    if (search.arithmetic == CandidateArithmetic::kWholeNumbers && HasWholeValues(vPos, search)) {
      const WholeCandidatesEnd whole = EvaluateWholeCandidates(vPos, range.hi, search, run);
      end = whole.end;
      vPos = whole.next;
    } else {
      end = EvaluateCandidate(WholeDecimal(vPos), search, run);
      ++vPos;
    }
    FollowDivision(numberBefore, search, run);
    if (end != CandidateEnd::kNext) return end;
  }
  return CandidateEnd::kNext;
}

// The pass end: true when the search is over and its factors are complete.
bool SearchIsOver(Search& search, const RunRequest& run) {
  const Decimal T = Decimal::FromText(run.source.NumberText());
  if (search.vProduct >= T) return true;
  if (T != search.N * search.vProduct) return false;
  if (search.cofactorJudgedPrime || JudgedPrime(search.N, run)) {
    search.StoreFactor(search.nFactor + 1, search.N);
    return true;
  }
  if (!run.flags.bTestFactor) return false;
  run.flags.bTestFactor = false;
  return true;
}

}  // namespace

std::optional<std::vector<Decimal>> SearchCandidateRoots(Decimal& N, const RunRequest& run, RunOutcome& outcome,
                                                         CandidateArithmetic arithmetic) {
  Search search{N, outcome, arithmetic};
  const PositionRange range = StartSearch(search, run);
  search.events = EventsOf(search.N, run);
  while (true) {
    if (SearchPass(range, search, run) == CandidateEnd::kCancel) return std::nullopt;
    if (SearchIsOver(search, run)) return std::move(search.vFactors);
  }
}

}  // namespace quorbel
