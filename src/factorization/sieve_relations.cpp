#include "factorization/sieve_relations.h"

#include <algorithm>
#include <bit>

#include "factorization/gf2_dependencies.h"
#include "factorization/residue_arithmetic.h"

namespace quorbel {

namespace {

// Factor base entries a relation lists, about: its value's bits over those
// of a middling prime, with room to spare.
constexpr std::size_t kFactorsPerRelation = 24;

}  // namespace

SieveRelations::SieveRelations(UInt128 n, int expected) : ring_(n), partials_(4 * static_cast<std::size_t>(expected)) {
  const auto count = static_cast<std::size_t>(expected);
  roots_.reserve(count);
  largePrimes_.reserve(count);
  starts_.reserve(count);
  factors_.reserve(count * kFactorsPerRelation);
  partialRoots_.reserve(4 * count);
  partialStarts_.reserve(4 * count);
  partialCounts_.reserve(4 * count);
  partialFactors_.reserve(4 * count * kFactorsPerRelation);
}

void SieveRelations::AddFull(UInt128 root, const std::uint16_t* factors, int count) {
  roots_.push_back(ring_.ToForm(root));
  largePrimes_.push_back(1);
  starts_.push_back(static_cast<std::uint32_t>(factors_.size()));
  factors_.insert(factors_.end(), factors, factors + count);
}

void SieveRelations::AddPartial(UInt128 root, const std::uint16_t* factors, int count, std::uint32_t largePrime) {
  const auto [match, first] = partials_.Insert(largePrime, static_cast<std::uint32_t>(partialRoots_.size()));
  if (first) {
    partialRoots_.push_back(ring_.ToForm(root));
    partialStarts_.push_back(static_cast<std::uint32_t>(partialFactors_.size()));
    partialCounts_.push_back(static_cast<std::uint16_t>(count));
    partialFactors_.insert(partialFactors_.end(), factors, factors + count);
    return;
  }
  roots_.push_back(ring_.Multiply(partialRoots_[match], ring_.ToForm(root)));
  largePrimes_.push_back(largePrime);
  starts_.push_back(static_cast<std::uint32_t>(factors_.size()));
  const std::uint16_t* earlier = &partialFactors_[partialStarts_[match]];
  factors_.insert(factors_.end(), earlier, earlier + partialCounts_[match]);
  factors_.insert(factors_.end(), factors, factors + count);
}

UInt128 SieveRelations::Factor(const FactorBase& base) const {
  const int columns = static_cast<int>(base.primes.size());
  BitRows rows(Count(), columns);
  for (int r = 0; r < Count(); ++r) {
    for (std::uint32_t k = starts_[r]; k < End(r); ++k) rows.Flip(r, factors_[k]);
  }
  const UInt128 n = ring_.Modulus();
  std::vector<int> exponents(columns);
  for (const std::vector<int>& members : rows.ZeroSums()) {
    std::fill(exponents.begin(), exponents.end(), 0);
    UInt128 left = ring_.One();
    UInt128 right = ring_.One();
    // The right side's primes are multiplied in a word first, which goes
    // into the ring only when the next prime might not fit: fewer products
    // mod n than one for each prime.
    std::uint64_t word = 1;
    auto times = [&](std::uint64_t prime) {
      if (std::bit_width(word) + std::bit_width(prime) > 64) {
        right = ring_.Multiply(right, ring_.ToForm(word));
        word = 1;
      }
      word *= prime;
    };
    for (const int r : members) {
      left = ring_.Multiply(left, roots_[r]);
      times(largePrimes_[r]);
      for (std::uint32_t k = starts_[r]; k < End(r); ++k) ++exponents[factors_[k]];
    }
    for (int column = 1; column < columns; ++column) {
      for (int e = 0; e < exponents[column] / 2; ++e) times(base.primes[column].prime);
    }
    right = ring_.Multiply(right, ring_.ToForm(word));
    const UInt128 x = ring_.FromForm(left);
    const UInt128 y = ring_.FromForm(right);
    const UInt128 divisor = Gcd(x > y ? x - y : y - x, n);
    if (divisor != 1 && divisor != n) return divisor;
  }
  return 0;
}

}  // namespace quorbel
