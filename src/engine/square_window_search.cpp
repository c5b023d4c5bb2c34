#include "engine/square_window_search.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/prime_verdict.h"
#include "engine/search_values.h"
#include "numbers/divisibility.h"

namespace quorbel {

namespace {

constexpr std::size_t kLongestProgressCaption = 60;
const Decimal kProgressMarkEvery = 1000;
constexpr std::int64_t kLongSearchWarningAt = 100000;

// The working values of one search; every run has its own.
struct Search {
  explicit Search(Decimal& number) : N(number) {}

  Decimal& N;
  Decimal floorRoot;  // ⌊√N⌋ of the current N
  Decimal vPSq;
  Decimal vGenNum = 1;
  std::int64_t vSums = 0;  // candidates evaluated, over all passes
  Decimal vProduct;
  std::vector<Decimal> vFactors;
  std::int32_t nFactor = 0;
  // The stop test's verdict on the current N, so the pass end draws no second one.
  bool cofactorJudgedPrime = false;
};

struct Candidate {
  Decimal vSqr;
  Decimal vDiff;
  Decimal vGcd;
  const char* sMethod = "Sqr Diff:";
};

enum class CandidateEnd { kNext, kLeavePass, kCancel };

struct PositionRange {
  Decimal lo;
  Decimal hi;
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
  PositionRange range{(vCenter * vBase).Floor(), (vCenter1 * vBase).Floor()};

  window.AddReportLine("Evaluating number against perfect squares between: ");
  window.AddReportLine(range.lo.ToText() + "^2 and " + range.hi.ToText() + "^2");
  window.AddReportLine("");
  window.FitListScroll();
  return range;
}

void AdvanceProgressStrip(WindowOps& window) {
  std::string caption = window.ProgressCaption() + "/";
  if (caption.size() > kLongestProgressCaption) caption.clear();
  window.SetProgressCaption(caption);
}

void WarnOfLongSearch(const Decimal& N, WindowOps& window) {
  window.AddReportLine("Composite: " + N.ToText());
  window.AddReportLine("");
  window.AddReportLine("Probable semiprime (comprises 2 similarly sized primes).");
  window.AddReportLine("Factoring may require a long time... (or press Esc to cancel).");
  window.AddReportLine("");
}

void StoreFactor(Search& search, std::size_t slot, const Decimal& factor) {
  search.vFactors.resize(slot + 1);
  search.vFactors[slot] = factor;
}

Decimal ProductOfDivisors(const Search& search, EventPump& pump) {
  Decimal product;
  for (std::int32_t k = 0; k <= search.nFactor; ++k) {
    product = k == 0 ? search.vFactors[0] : product * search.vFactors[k];
    pump.Turn();
  }
  return product;
}

// Reports the divisor, divides it out and stores it; leaves the pass when the
// cofactor is to be the last factor.
CandidateEnd FactorSteps(const Candidate& candidate, Search& search, WindowOps& window) {
  window.AddReportLine("Composite: " + search.N.ToText());
  window.AddReportLine("");
  window.AddReportLine(std::string(candidate.sMethod) + " " + candidate.vSqr.ToText() + " , " +
                       candidate.vDiff.ToText() + "  =  GCD: " + candidate.vGcd.ToText());
  search.N = search.N / candidate.vGcd;
  search.floorRoot = FloorSquareRoot(search.N);
  StoreFactor(search, search.nFactor, candidate.vGcd);
  search.vProduct = ProductOfDivisors(search, window);

  const bool testingFactor = window.State().bTestFactor;
  search.cofactorJudgedPrime = !testingFactor && JudgedPrime(search.N, window);
  if (testingFactor || search.cofactorJudgedPrime) {
    StoreFactor(search, search.nFactor + 1, search.N);
    return CandidateEnd::kLeavePass;
  }
  ++search.nFactor;
  window.FitListScroll();
  return CandidateEnd::kNext;
}

CandidateEnd EvaluateCandidate(const Decimal& vPos, Search& search, WindowOps& window) {
  const WindowState& state = window.State();
  const Decimal vSums = ++search.vSums;
  window.SetProgressCount(vSums);
  if (IsDivisible(vSums, kProgressMarkEvery)) AdvanceProgressStrip(window);
  if (search.vSums == kLongSearchWarningAt && search.vProduct == 0) WarnOfLongSearch(search.N, window);

  Candidate candidate;
  candidate.vSqr = vPos + search.floorRoot;
  KeepSquareInRange(candidate.vSqr, search.vPSq);
  candidate.vDiff = (search.N - candidate.vSqr).Abs();
  candidate.vGcd = Gcd(candidate.vSqr, candidate.vDiff);
  bool divisorFound = candidate.vGcd > 1;
  if (!divisorFound) {
    search.vGenNum += 2;
    if (IsDivisible(search.N, search.vGenNum)) {
      candidate.vGcd = search.vGenNum;
      candidate.sMethod = "Gen Num:";
      divisorFound = true;
    }
  }
  if (state.bLiveUpdate) window.SetLiveValues(candidate.vDiff, candidate.vSqr, search.vPSq);
  if (divisorFound && FactorSteps(candidate, search, window) == CandidateEnd::kLeavePass) {
    return CandidateEnd::kLeavePass;
  }
  if (state.bCancel) return CandidateEnd::kCancel;
  window.Turn();
  return CandidateEnd::kNext;
}

// The pass end: true when the search is over and its factors are complete.
bool SearchIsOver(Search& search, WindowOps& window) {
  const Decimal T = Decimal::FromText(window.NumberText());
  if (search.vProduct >= T) return true;
  if (T != search.N * search.vProduct) return false;
  if (search.cofactorJudgedPrime || JudgedPrime(search.N, window)) {
    StoreFactor(search, search.nFactor + 1, search.N);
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
  while (true) {
    for (Decimal vPos = range.lo; vPos <= range.hi; vPos += 1) {
      const CandidateEnd end = EvaluateCandidate(vPos, search, window);
      if (end == CandidateEnd::kCancel) return std::nullopt;
      if (end == CandidateEnd::kLeavePass) break;
    }
    if (SearchIsOver(search, window)) return std::move(search.vFactors);
  }
}

}  // namespace quorbel
