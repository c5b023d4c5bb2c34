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
// given back to the search before anything reads them there. The roots
// rise one by one from firstRoot, so the square kept is that of the last
// root evaluated, or of the last one below 2^48.
class WholeCounters {
 public:
  WholeCounters(const Search& search, UInt128 firstRoot)
      : sums(search.vSums),
        genNum(LowWord(search.vGenNum.RawCoefficient())),
        sumsBefore_(search.vSums),
        firstRoot_(firstRoot) {}

  void GiveBack(UInt128 lastRoot, Search& search) const {
    if (sums == sumsBefore_) return;
    search.vSums = sums;
    search.outcome.candidates = sums;
    search.vGenNum = genNum;
    constexpr auto kLastSquarable = static_cast<UInt128>(kFirstUnsquarableRoot - 1);
    if (firstRoot_ > kLastSquarable) return;
    const UInt128 squaredRoot = std::min(lastRoot, kLastSquarable);
    search.vPSq = Whole(squaredRoot * squaredRoot);
  }

  UInt128 sums;
  std::uint64_t genNum;  // vGenNum

 private:
  UInt128 sumsBefore_;
  UInt128 firstRoot_;
};

}  // namespace

WholeCandidatesEnd EvaluateWholeCandidates(Int128 vPos, Int128 hi, Search& search, const RunRequest& run) {
  // The host's parts, held here through its calls.
  RunEvents& events = run.events;
  RunSource& source = run.source;
  EventPump& pump = run.pump;
  const UInt128 n = search.N.RawCoefficient();
  const UInt128 floorRoot = search.floorRoot.RawCoefficient();
  UInt128 root = static_cast<UInt128>(vPos) + floorRoot;
  WholeCounters counters(search, root);
  // The last root with whole values: below 10^28, at most hi's, and with the
  // odd number tried, 2 more at each candidate, below 2^63.
  UInt128 lastRoot = std::min(static_cast<UInt128>(hi) + floorRoot, kTenPow28 - 1);
  lastRoot = std::min(lastRoot, root + (kWholeTrialDivisorLimit - 1 - counters.genNum) / 2 - 1);
  if (search.events) lastRoot = root;
  const auto end = [&](CandidateEnd how) {
    counters.GiveBack(root, search);
    return WholeCandidatesEnd{how, static_cast<Int128>(root - floorRoot) + 1};
  };
  CoprimeScreen::Batch batch{.end = 0, .coprime = false};
  // Candidates until the count reaches the next multiple of the marks' step.
  std::uint64_t toNextMark = LowWord(kProgressMarkEvery) - wide::Remainder(counters.sums, LowWord(kProgressMarkEvery));
  for (;; ++root) {
    ++counters.sums;
    events.Counted(counters.sums);
    if (--toNextMark == 0) {
      toNextMark = LowWord(kProgressMarkEvery);
      events.Marked(1);
    }
    if (counters.sums == kLongSearchWarningAt && search.vProduct == 0) {
      counters.GiveBack(root, search);
      WarnOfLongSearch(search, run);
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
    if (source.Walk()) {
      counters.GiveBack(root, search);
      events.LiveValues(Whole(distance), Whole(root), search.vPSq);
    }
    if (divisor > 1) {
      counters.GiveBack(root, search);
      const Candidate candidate{
          .vSqr = Whole(root), .vDiff = Whole(distance), .vGcd = Whole(divisor), .sMethod = method};
      if (FactorSteps(candidate, search, run) == CandidateEnd::kLeavePass) return end(CandidateEnd::kLeavePass);
      return end(EndCandidate(run));
    }
    if (source.Cancelled()) return end(CandidateEnd::kCancel);
    pump.Turn();
    if (root >= lastRoot) return end(CandidateEnd::kNext);
  }
}

}  // namespace quorbel
