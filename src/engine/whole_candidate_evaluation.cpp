#include "engine/whole_candidate_evaluation.h"

#include <algorithm>
#include <cstdint>

#include "engine/search_values.h"
#include "numbers/whole_gcd.h"

namespace quorbel {

namespace {

// Gcd(root, distance) as the Decimal steps give it, for whole values below
// 10^28 with the root above 0: 0 (the empty value) for a distance of 0.
UInt128 WholeCommonDivisor(UInt128 root, UInt128 distance) {
  return distance == 0 ? 0 : wide::WholeGcd(root, distance);
}

Decimal Whole(UInt128 value) { return WholeDecimal(static_cast<Int128>(value)); }

// The values the candidates change, held as integers while the loop runs and
// given back to the search before anything reads them there.
class WholeCounters {
 public:
  explicit WholeCounters(const Search& search)
      : sums(search.vSums), genNum(LowWord(search.vGenNum.RawCoefficient())), sumsBefore_(search.vSums) {}

  void GiveBack(Search& search) const {
    if (sums != sumsBefore_) {
      search.vSums = sums;
      search.outcome.candidates = sums;
    }
    search.vGenNum = genNum;
    if (squared) search.vPSq = Whole(squaredRoot * squaredRoot);
  }

  UInt128 sums;
  std::uint64_t genNum;     // vGenNum
  UInt128 squaredRoot = 0;  // the last root whose square is in range, when squared
  bool squared = false;

 private:
  UInt128 sumsBefore_;
};

}  // namespace

WholeCandidatesEnd EvaluateWholeCandidates(Int128 vPos, Int128 hi, Search& search, const RunRequest& run) {
  // The host's parts, held here through its calls.
  RunEvents& events = run.events;
  RunSource& source = run.source;
  EventPump& pump = run.pump;
  const UInt128 n = search.N.RawCoefficient();
  const UInt128 floorRoot = search.floorRoot.RawCoefficient();
  WholeCounters counters(search);
  // The last position whose candidate has whole values: its root below
  // 10^28, and the odd number tried, 2 more at each candidate, below 2^63.
  Int128 last = std::min(hi, static_cast<Int128>(kTenPow28 - 1 - floorRoot));
  last = std::min(last, vPos + static_cast<Int128>((kWholeTrialDivisorLimit - 1 - counters.genNum) / 2) - 1);
  if (search.events) last = vPos;
  CoprimeScreen::Batch batch{.end = 0, .coprime = false};
  // Candidates until the count reaches the next multiple of the marks' step.
  std::uint64_t toNextMark = LowWord(kProgressMarkEvery) - wide::Remainder(counters.sums, LowWord(kProgressMarkEvery));
  for (;;) {
    ++counters.sums;
    events.Counted(counters.sums);
    if (--toNextMark == 0) {
      toNextMark = LowWord(kProgressMarkEvery);
      events.Marked(1);
    }
    if (counters.sums == kLongSearchWarningAt && search.vProduct == 0) {
      counters.GiveBack(search);
      WarnOfLongSearch(search, run);
    }

    const UInt128 root = static_cast<UInt128>(vPos) + floorRoot;
    if (root < static_cast<UInt128>(kFirstUnsquarableRoot)) {
      counters.squaredRoot = root;
      counters.squared = true;
    }
    const UInt128 distance = n > root ? n - root : root - n;
    if (root >= batch.end) batch = search.coprimes.BatchOf(root, n);
    search.coprimes.PrepareNextBatch();
    UInt128 divisor = batch.coprime ? 1 : WholeCommonDivisor(root, distance);
    DivisorMethod method = DivisorMethod::kSquareDifference;
    if (divisor <= 1) {
      counters.genNum += 2;
      if (wide::Remainder(n, counters.genNum) == 0) {
        divisor = counters.genNum;
        method = DivisorMethod::kTrialDivision;
      }
    }
    ++vPos;
    if (source.Walk()) {
      counters.GiveBack(search);
      events.LiveValues(Whole(distance), Whole(root), search.vPSq);
    }
    if (divisor > 1) {
      counters.GiveBack(search);
      const Candidate candidate{
          .vSqr = Whole(root), .vDiff = Whole(distance), .vGcd = Whole(divisor), .sMethod = method};
      if (FactorSteps(candidate, search, run) == CandidateEnd::kLeavePass) return {CandidateEnd::kLeavePass, vPos};
      return {EndCandidate(run), vPos};
    }
    if (source.Cancelled()) {
      counters.GiveBack(search);
      return {CandidateEnd::kCancel, vPos};
    }
    pump.Turn();
    if (vPos > last) {
      counters.GiveBack(search);
      return {CandidateEnd::kNext, vPos};
    }
  }
}

}  // namespace quorbel
