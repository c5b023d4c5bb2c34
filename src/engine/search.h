#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/candidate_events.h"
#include "engine/coprime_screen.h"
#include "engine/run_outcome.h"
#include "numbers/decimal.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// How a candidate's values are computed. Both give the same steps, events
// and turns for every N and setting.
enum class CandidateArithmetic {
  // On 128-bit integers while N, the root, its distance and the odd number
  // tried are whole numbers that fit (whole_candidate_evaluation.h), by the
  // Decimal steps otherwise.
  kWholeNumbers,
  // By the Decimal steps at every candidate, as they are written: the
  // reference the whole numbers are checked against.
  kWalk,
};

// The working values of one square-window search; every run has its own.
struct Search {
  Search(Decimal& number, RunOutcome& runOutcome, CandidateArithmetic candidateArithmetic)
      : N(number), outcome(runOutcome), arithmetic(candidateArithmetic) {}

  Decimal& N;
  RunOutcome& outcome;  // the run's, which the search's steps go into
  CandidateArithmetic arithmetic;
  Decimal floorRoot;  // ⌊√N⌋ of the current N
  Decimal vPSq;
  Decimal vGenNum = 1;
  UInt128 vSums = 0;  // candidates evaluated, over all passes
  Decimal vProduct;
  std::vector<Decimal> vFactors;
  std::int32_t nFactor = 0;
  // The stop test's verdict on the current N, so the pass end draws no second one.
  bool cofactorJudgedPrime = false;
  // The divisors that the coming candidates give, known from N's prime
  // factors; empty when they are not known and every candidate is evaluated.
  std::optional<CandidateEvents> events;
  // The candidates known to share no factor with N, which need no gcd.
  CoprimeScreen coprimes;

  // Stores a factor in the slot, dropping any slots after it.
  void StoreFactor(std::size_t slot, const Decimal& factor) {
    vFactors.resize(slot + 1);
    vFactors[slot] = factor;
  }
};

}  // namespace quorbel
