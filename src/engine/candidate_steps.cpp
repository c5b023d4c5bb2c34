/*
 * Carries one candidate root through its count, its two divisor tests and, on a hit, the factoring
 * of N, with values handed to the host's report as text. EvaluateCandidate drives the sequence and
 * FactorSteps changes N, floorRoot and the stored factors, which the next candidate then starts
 * from. The returned CandidateEnd tells the caller whether to go on, end the pass or stop for a
 * cancel.
 */
#include "engine/candidate_steps.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/prime_verdict.h"
#include "engine/progress_text.h"
#include "engine/search_values.h"
#include "engine/step_writing.h"
#include "numbers/divisibility.h"

namespace quorbel {

namespace {

// vGcd holds the divisor from either rule, and sMethod tells which: it keeps its default unless
// the trial number is what divided N.
struct Candidate {
  Decimal vSqr;
  Decimal vDiff;
  Decimal vGcd;
  DivisorMethod sMethod = DivisorMethod::kSquareDifference;
};

Decimal ProductOfStoredDivisors(const Search& search, EventPump& pump) {
  Decimal product;
  for (std::int32_t k = 0; k <= search.nFactor; ++k) {
    product = k == 0 ? search.vFactors[0] : product * search.vFactors[k];
    pump.Turn();
  }
  return product;
}

// Reports the divisor, divides it out and stores it; leaves the pass when the
// cofactor is to be the last factor.
CandidateEnd FactorSteps(const Candidate& candidate, Search& search, const RunHost& host) {
  // The composite line has to come before the division, while N still holds the number being
  // split.
  WriteStep({.kind = StepKind::kComposite, .value = search.N.ToText()}, search.outcome, host.report);
  WriteStep(StepKind::kBlank, search.outcome, host.report);
  WriteStep({.kind = StepKind::kDivisor,
             .method = candidate.sMethod,
             .candidate = candidate.vSqr.ToText(),
             .distance = candidate.vDiff.ToText(),
             .divisor = candidate.vGcd.ToText()},
            search.outcome, host.report);
  search.N = search.N / candidate.vGcd;
  search.floorRoot = FloorSquareRoot(search.N);
  search.StoreFactor(search.nFactor, candidate.vGcd);
  search.vProduct = ProductOfStoredDivisors(search, host.pump);

  const bool testingFactor = host.inputs.State().bTestFactor;
  // In a factor test the prime verdict is not asked for and the flag stays false; the pass ends
  // all the same, with the cofactor stored unjudged.
  search.cofactorJudgedPrime = !testingFactor && JudgedPrime(search.N, host);
  if (testingFactor || search.cofactorJudgedPrime) {
    search.StoreFactor(search.nFactor + 1, search.N);
    return CandidateEnd::kLeavePass;
  }
  // Reached only when the search goes on, so that the next divisor gets a slot of its own.
  ++search.nFactor;
  host.chrome.FitListScroll();
  return CandidateEnd::kNext;
}

}  // namespace

void WarnOfLongSearch(Search& search, const RunHost& host) {
  RunOutcome& outcome = search.outcome;
  WriteStep({.kind = StepKind::kComposite, .value = search.N.ToText()}, outcome, host.report);
  WriteStep(StepKind::kBlank, outcome, host.report);
  WriteStep(StepKind::kSemiprimeWarning, outcome, host.report);
  WriteStep(StepKind::kLongTimeWarning, outcome, host.report);
  WriteStep(StepKind::kBlank, outcome, host.report);
}

void CountCandidates(UInt128 count, Search& search, const RunHost& host) {
  search.vSums = count;
  search.outcome.candidates = count;
  host.report.SetProgressCount(WholeDecimal(static_cast<Int128>(count)));
}

CandidateEnd EvaluateCandidate(const Decimal& vPos, Search& search, const RunHost& host) {
  // Held by reference, so the bCancel read at the end reflects a change made while the candidate
  // was being worked on.
  const WindowState& state = host.inputs.State();
  CountCandidates(search.vSums + 1, search, host);
  if (search.vSums % kProgressMarkEvery == 0) {
    host.report.SetProgressCaption(ProgressCaptionAfter(host.report.ProgressCaption(), 1));
  }
  if (search.vSums == kLongSearchWarningAt && search.vProduct == 0) WarnOfLongSearch(search, host);

  Candidate candidate;
  // With N = 143 and floorRoot 11, position 2 gives the root 13, the distance 130 and the common
  // divisor 13.
  candidate.vSqr = vPos + search.floorRoot;
  KeepSquareInRange(candidate.vSqr, search.vPSq);
  candidate.vDiff = (search.N - candidate.vSqr).Abs();
  // A false answer from the screen does not prove a shared factor, so the gcd is worked out and
  // may still be 1.
  candidate.vGcd =
      search.coprimes.KnownCoprime(candidate.vSqr, search.N) ? Decimal(1) : Gcd(candidate.vSqr, candidate.vDiff);
  bool divisorFound = candidate.vGcd > 1;
  if (!divisorFound) {
    // Stepping before the test means a number that has just divided N is not tried again: after 7
    // comes 9.
    search.vGenNum += 2;
    if (IsDivisible(search.N, search.vGenNum)) {
      candidate.vGcd = search.vGenNum;
      candidate.sMethod = DivisorMethod::kTrialDivision;
      divisorFound = true;
    }
  }
  if (state.bLiveUpdate) host.report.SetLiveValues(candidate.vDiff, candidate.vSqr, search.vPSq);
  if (divisorFound && FactorSteps(candidate, search, host) == CandidateEnd::kLeavePass) {
    return CandidateEnd::kLeavePass;
  }
  // A divisor that does not end the pass comes through here as well, while kLeavePass has returned
  // above without the cancel test or the pump turn.
  if (state.bCancel) return CandidateEnd::kCancel;
  host.pump.Turn();
  return CandidateEnd::kNext;
}

}  // namespace quorbel
