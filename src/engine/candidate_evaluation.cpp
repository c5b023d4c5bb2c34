/*
 * Evaluates one candidate root of the walk and, when it yields a divisor, divides that out of N.
 * EvaluateCandidate counts the candidate, tries the common divisor and then the next trial number,
 * and hands a hit to FactorSteps, which writes the report lines and updates the factors. N,
 * floorRoot, vGenNum and nFactor carry over in Search from one call to the next, so the result
 * depends on the candidates evaluated before.
 */
#include "engine/candidate_evaluation.h"

#include <cstddef>
#include <cstdint>

#include "engine/prime_verdict.h"
#include "engine/search_values.h"
#include "engine/step_writing.h"
#include "numbers/divisibility.h"
#include "numbers/whole_gcd.h"

namespace quorbel {

namespace {

// Multiplies slots 0 to nFactor inclusive, so the newest divisor must be stored before the call.
// Slot 0 is assigned, not multiplied, to start the product: 3 and 5 give 3, then 15.
Decimal ProductOfStoredDivisors(const Search& search, EventPump& pump) {
  Decimal product;
  for (std::int32_t k = 0; k <= search.nFactor; ++k) {
    product = k == 0 ? search.vFactors[0] : product * search.vFactors[k];
    pump.Turn();
  }
  return product;
}

// A candidate's first steps: the count, its progress mark, the warning.
void CountCandidate(Search& search, const RunRequest& run) {
  CountCandidates(search.vSums + 1, search, run);
  // The count's remainder on one word while it fits one, with no call.
  if (wide::Remainder(search.vSums, LowWord(kProgressMarkEvery)) == 0) run.events.Marked(1);
  // vProduct is 0 until a first divisor has been divided out, and the equality lets the count
  // trigger this at one value only.
  if (search.vSums == kLongSearchWarningAt && search.vProduct == 0) WarnOfLongSearch(search, run);
}

}  // namespace

CandidateEnd FactorSteps(const Candidate& candidate, Search& search, const RunRequest& run) {
  WriteStep({.kind = StepKind::kComposite, .value = search.N}, search.outcome, run.events);
  WriteStep(StepKind::kBlank, search.outcome, run.events);
  WriteStep({.kind = StepKind::kDivisor,
             .method = candidate.sMethod,
             .candidate = candidate.vSqr,
             .distance = candidate.vDiff,
             .divisor = candidate.vGcd},
            search.outcome, run.events);
  // The root is taken again from the smaller N, since later candidates are offsets from it: 91
  // divided by 7 leaves 13, and floorRoot goes from 9 to 3.
  search.N = search.N / candidate.vGcd;
  search.floorRoot = FloorSquareRoot(search.N);
  search.StoreFactor(search.nFactor, candidate.vGcd);
  search.vProduct = ProductOfStoredDivisors(search, run.pump);

  const bool testingFactor = run.flags.bTestFactor;
  search.cofactorJudgedPrime = !testingFactor && JudgedPrime(search.N, run);
  if (testingFactor || search.cofactorJudgedPrime) {
    // nFactor stays as it is here, so the pass end, which may store the cofactor at nFactor + 1
    // too, uses the same index.
    search.StoreFactor(search.nFactor + 1, search.N);
    return CandidateEnd::kLeavePass;
  }
  ++search.nFactor;
  run.events.LinesToFit();
  return CandidateEnd::kNext;
}

void WarnOfLongSearch(Search& search, const RunRequest& run) {
  RunOutcome& outcome = search.outcome;
  WriteStep({.kind = StepKind::kComposite, .value = search.N}, outcome, run.events);
  WriteStep(StepKind::kBlank, outcome, run.events);
  WriteStep(StepKind::kSemiprimeWarning, outcome, run.events);
  WriteStep(StepKind::kLongTimeWarning, outcome, run.events);
  WriteStep(StepKind::kBlank, outcome, run.events);
}

void CountCandidates(UInt128 count, Search& search, const RunRequest& run) {
  search.vSums = count;
  search.outcome.candidates = count;
  run.events.Counted(count);
}

CandidateEnd EvaluateCandidate(const Decimal& vPos, Search& search, const RunRequest& run) {
  CountCandidate(search, run);

  Candidate candidate;
  candidate.vSqr = vPos + search.floorRoot;
  KeepSquareInRange(candidate.vSqr, search.vPSq);
  candidate.vDiff = (search.N - candidate.vSqr).Abs();
  // A candidate the screen knows coprime with N has the common divisor 1.
  bool divisorFound = false;
  if (search.coprimes.KnownCoprime(candidate.vSqr, search.N)) {
    candidate.vGcd = 1;
  } else {
    candidate.vGcd = Gcd(candidate.vSqr, candidate.vDiff);
    divisorFound = candidate.vGcd > 1;
  }
  if (!divisorFound) {
    // The trial number advances only when the common divisor fails, which is the pace
    // QuietCandidates reckons with.
    search.vGenNum += 2;
    if (IsDivisible(search.N, search.vGenNum)) {
      candidate.vGcd = search.vGenNum;
      candidate.sMethod = DivisorMethod::kTrialDivision;
      divisorFound = true;
    }
  }
  if (run.source.Walk()) run.events.LiveValues(candidate.vDiff, candidate.vSqr, search.vPSq);
  if (divisorFound && FactorSteps(candidate, search, run) == CandidateEnd::kLeavePass) {
    return CandidateEnd::kLeavePass;
  }
  return EndCandidate(run);
}

}  // namespace quorbel
