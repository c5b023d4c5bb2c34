#pragma once

#include <cstdint>
#include <vector>

#include "factorization/flat_index.h"
#include "factorization/sieve_factor_base.h"
#include "modexp/mod_arith128.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// Relations (A x + B)^2 = Q (mod n) whose Q is the product of the listed
// factor base entries (with repeats) and a large prime's square, or of the
// listed entries alone.
class SieveRelations {
 public:
  // Room is made for about `expected` relations of each kind.
  SieveRelations(UInt128 n, int expected);

  int Count() const { return static_cast<int>(roots_.size()); }

  // A relation whose Q the factors make up alone; root is |A x + B|, and
  // factors are indices into the factor base (0 for the sign).
  void AddFull(UInt128 root, const std::uint16_t* factors, int count);

  // A relation with one prime above the factor base: two with the same
  // prime make a relation whose Q has that prime squared.
  void AddPartial(UInt128 root, const std::uint16_t* factors, int count, std::uint32_t largePrime);

  // A factor of n from the square congruences among the relations, or 0:
  // for each set of relations whose Q multiply to a square, the gcd of n and
  // the product of the roots less the square root of the product of the Q.
  UInt128 Factor(const FactorBase& base) const;

 private:
  std::uint32_t End(int r) const {
    return r + 1 < Count() ? starts_[r + 1] : static_cast<std::uint32_t>(factors_.size());
  }

  Montgomery128 ring_;
  std::vector<UInt128> roots_;  // in the ring's form
  std::vector<std::uint32_t> largePrimes_;
  std::vector<std::uint32_t> starts_;
  std::vector<std::uint16_t> factors_;
  FlatIndex partials_;  // each large prime met once, to its partial relation
  std::vector<UInt128> partialRoots_;
  std::vector<std::uint32_t> partialStarts_;
  std::vector<std::uint16_t> partialCounts_;
  std::vector<std::uint16_t> partialFactors_;
};

}  // namespace quorbel
