// Decimal operations on the operands of the square-window search, each beside
// a reference in the same program: Gcd beside mpz_gcd, the arithmetic beside a
// bare UInt128 loop, and one search candidate's arithmetic beside
// the same arithmetic done bare.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "numbers/decimal.h"
#include "numbers/divisibility.h"

namespace quorbel {
namespace {

constexpr int kPairCount = 1024;

// Draws from the half-open range [low, high), so high must exceed low, since an empty range would
// divide by zero. The 128 random bits are far wider than the largest span used here, 9 * 10^26 or
// about 90 bits, which keeps the bias of the remainder negligible.
UInt128 RandomBelow(std::mt19937_64& rng, UInt128 low, UInt128 high) {
  const UInt128 bits = (UInt128{rng()} << 64) | rng();
  return low + bits % (high - low);
}

// Exact up to n = 38, the last power of ten below 2^128; the largest asked for here is 10^27. Zero
// or a negative n gives 1.
UInt128 Pow10(int n) {
  UInt128 power = 1;
  while (n-- > 0) power *= 10;
  return power;
}

// A 27-digit N, a 14-digit candidate and their distance, as the search makes them.
struct SearchPair {
  UInt128 candidate;
  // N minus the candidate. N itself is not stored; the benchmarks that need it add the two fields
  // together again.
  UInt128 distance;
};

// Built once, on the first call, from a fixed seed, so the benchmarks that draw on it work through
// the same 1024 pairs in the same order.
const std::vector<SearchPair>& SearchPairs() {
  static const std::vector<SearchPair> pairs = [] {
    std::mt19937_64 rng(41);
    std::vector<SearchPair> made;
    for (int i = 0; i < kPairCount; ++i) {
      const UInt128 n = RandomBelow(rng, Pow10(26), Pow10(27));
      const UInt128 candidate = RandomBelow(rng, Pow10(13), Pow10(14));
      // The unsigned subtraction cannot wrap: n is at least 10^26 and the candidate is below
      // 10^14.
      made.push_back({candidate, n - candidate});
    }
    return made;
  }();
  return pairs;
}

Decimal Whole(UInt128 value) { return Decimal::FromParts(value, 0, false); }

// The function is a template argument, so the call target is fixed at compile time and both
// algorithms run through the same loop on the same operands.
template <Decimal (*kGcd)(const Decimal&, const Decimal&)>
void BM_DecimalGcd(benchmark::State& state) {
  std::vector<std::pair<Decimal, Decimal>> operands;
  // The conversion to Decimal happens before the timed loop, which leaves only the indexing and
  // the gcd inside it.
  for (const SearchPair& pair : SearchPairs()) operands.emplace_back(Whole(pair.candidate), Whole(pair.distance));
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [candidate, distance] = operands[i++ % operands.size()];
    benchmark::DoNotOptimize(kGcd(candidate, distance));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecimalGcd<Gcd>)->Name("BM_Gcd");
BENCHMARK(BM_DecimalGcd<WalkedGcd>)->Name("BM_GcdBySteps");

void BM_MpzGcd(benchmark::State& state) {
  // mpz_t is an array type and cannot be pushed or assigned, so the vector gets its full size at
  // once and its elements are initialised in place.
  std::vector<mpz_t> candidates(kPairCount);
  std::vector<mpz_t> distances(kPairCount);
  mpz_t result;
  mpz_init(result);
  for (int i = 0; i < kPairCount; ++i) {
    const SearchPair& pair = SearchPairs()[i];
    mpz_init(candidates[i]);
    mpz_init(distances[i]);
    // Reads the UInt128 as a single 16-byte word in the machine's own byte order, with no text in
    // between.
    mpz_import(candidates[i], 1, -1, sizeof(UInt128), 0, 0, &pair.candidate);
    mpz_import(distances[i], 1, -1, sizeof(UInt128), 0, 0, &pair.distance);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ % kPairCount;
    mpz_gcd(result, candidates[k], distances[k]);
    benchmark::DoNotOptimize(result);
  }
  state.SetItemsProcessed(state.iterations());
  // The vector frees only the mpz_t headers; the limbs GMP allocated for each number have to be
  // released here.
  for (int k = 0; k < kPairCount; ++k) {
    mpz_clear(candidates[k]);
    mpz_clear(distances[k]);
  }
  mpz_clear(result);
}
BENCHMARK(BM_MpzGcd);

// N (27 digits) by an odd trial divisor, as the trial rule asks.
void BM_IsDivisible(benchmark::State& state) {
  std::vector<Decimal> numbers;
  for (const SearchPair& pair : SearchPairs()) numbers.push_back(Whole(pair.distance + pair.candidate));
  std::size_t i = 0;
  long long divisor = 1;
  for (auto _ : state) {
    // Advanced before use, so the divisors run 3, 5, 7 and so on: never zero, and a new one for
    // each iteration while the numbers repeat after 1024.
    divisor += 2;
    benchmark::DoNotOptimize(IsDivisible(numbers[i++ % numbers.size()], Decimal(divisor)));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IsDivisible);

void BM_BareRemainder(benchmark::State& state) {
  std::size_t i = 0;
  std::uint64_t divisor = 1;
  for (auto _ : state) {
    divisor += 2;
    const SearchPair& pair = SearchPairs()[i++ % kPairCount];
    benchmark::DoNotOptimize((pair.distance + pair.candidate) % divisor == 0);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareRemainder);

// Decimal + - * / on 27- and 14-digit whole numbers beside the bare operation.
template <char kOperation>
void BM_DecimalArithmetic(benchmark::State& state) {
  std::vector<std::pair<Decimal, Decimal>> operands;
  // The distance comes first, so a is the larger: a - b stays positive and a / b divides the long
  // number by the short one.
  for (const SearchPair& pair : SearchPairs()) operands.emplace_back(Whole(pair.distance), Whole(pair.candidate));
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [a, b] = operands[i++ % operands.size()];
    if constexpr (kOperation == '+') benchmark::DoNotOptimize(a + b);
    if constexpr (kOperation == '-') benchmark::DoNotOptimize(a - b);
    // Squares the 14-digit operand, which stays below 10^28. The product a * b could approach
    // 10^41, beyond the 3.4 * 10^38 a UInt128 holds, and the bare loop must be able to do the same
    // work.
    if constexpr (kOperation == '*') benchmark::DoNotOptimize(b * b);
    if constexpr (kOperation == '/') benchmark::DoNotOptimize(a / b);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecimalArithmetic<'+'>)->Name("BM_DecimalAdd");
BENCHMARK(BM_DecimalArithmetic<'-'>)->Name("BM_DecimalSubtract");
BENCHMARK(BM_DecimalArithmetic<'*'>)->Name("BM_DecimalMultiply");
BENCHMARK(BM_DecimalArithmetic<'/'>)->Name("BM_DecimalDivide");

template <char kOperation>
void BM_BareArithmetic(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const SearchPair& pair = SearchPairs()[i++ % kPairCount];
    if constexpr (kOperation == '+') benchmark::DoNotOptimize(pair.distance + pair.candidate);
    if constexpr (kOperation == '-') benchmark::DoNotOptimize(pair.distance - pair.candidate);
    if constexpr (kOperation == '*') benchmark::DoNotOptimize(pair.candidate * pair.candidate);
    // Gives only the whole quotient, roughly 10^12 to 10^14, and drops the remainder;
    // BM_MpzScaledDivide below is the reference that also produces the fractional digits.
    if constexpr (kOperation == '/') benchmark::DoNotOptimize(pair.distance / pair.candidate);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareArithmetic<'+'>)->Name("BM_BareAdd");
BENCHMARK(BM_BareArithmetic<'-'>)->Name("BM_BareSubtract");
BENCHMARK(BM_BareArithmetic<'*'>)->Name("BM_BareMultiply");
BENCHMARK(BM_BareArithmetic<'/'>)->Name("BM_BareDivide");

// The progress tool tip's text of the candidate count, beside the bare digits.
void BM_PaddedText(benchmark::State& state) {
  Decimal count = 123456;
  for (auto _ : state) {
    // The count changes each time so that every iteration formats a new value; the addition is
    // therefore part of the measured time, as the increment is in the bare version.
    count = count + 1;
    benchmark::DoNotOptimize(count.ToPaddedText());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaddedText);

void BM_BarePaddedText(benchmark::State& state) {
  std::uint64_t count = 123456;
  for (auto _ : state) {
    ++count;
    // A 64-bit count has at most 20 digits, so to_chars cannot run out of room. It writes no
    // terminator, which is why the text is appended up to the returned end.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    std::string text(1, ' ');
    text.append(digits, end);
    benchmark::DoNotOptimize(text);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BarePaddedText);

// The division a Decimal quotient of a 27-digit by a 14-digit number takes:
// the dividend scaled by 10^15, divided with its remainder kept for rounding.
void BM_MpzScaledDivide(benchmark::State& state) {
  std::vector<mpz_t> dividends(kPairCount);
  std::vector<mpz_t> divisors(kPairCount);
  mpz_t quotient, remainder;
  mpz_inits(quotient, remainder, nullptr);
  for (int i = 0; i < kPairCount; ++i) {
    const SearchPair& pair = SearchPairs()[i];
    mpz_inits(dividends[i], divisors[i], nullptr);
    mpz_import(dividends[i], 1, -1, sizeof(UInt128), 0, 0, &pair.distance);
    mpz_import(divisors[i], 1, -1, sizeof(UInt128), 0, 0, &pair.candidate);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = i++ % kPairCount;
    // The quotient first serves as scratch space for the scaled dividend, which can reach about
    // 10^42, or 140 bits, and so would not fit a UInt128. GMP allows it to be both input and
    // output of the division that follows, but quotient and remainder must be different variables.
    mpz_mul_ui(quotient, dividends[k], 1'000'000'000'000'000ULL);
    mpz_tdiv_qr(quotient, remainder, quotient, divisors[k]);
    benchmark::DoNotOptimize(quotient);
  }
  state.SetItemsProcessed(state.iterations());
  for (int k = 0; k < kPairCount; ++k) mpz_clears(dividends[k], divisors[k], nullptr);
  mpz_clears(quotient, remainder, nullptr);
}
BENCHMARK(BM_MpzScaledDivide);

// One search candidate's arithmetic: the count and its mark, the candidate
// from the square root of N, the distance, the Gcd and the trial divisor.
void BM_SearchCandidate(benchmark::State& state) {
  const Decimal n = Decimal::FromText("123456789012345678901234567");
  Decimal count;
  Decimal position = Decimal::FromText("19555555555555");
  Decimal trialDivisor = 1;
  int marks = 0;
  for (auto _ : state) {
    count = count + 1;
    if (IsDivisible(count, 1000)) ++marks;
    // Recomputed for every candidate although n never changes, so the square root counts towards
    // the measured time. It is about 1.11 * 10^13 here, which puts the first candidate near 3.07 *
    // 10^13.
    const Decimal root = Decimal::FromDouble(std::floor(std::sqrt(n.ToDouble())));
    const Decimal candidate = position + root;
    const Decimal distance = (n - candidate).Abs();
    const Decimal gcd = Gcd(candidate, distance);
    // A gcd above 1 divides both the candidate and n, so the trial division is skipped and the
    // divisor stays where it is.
    if (gcd <= 1) {
      trialDivisor = trialDivisor + 2;
      benchmark::DoNotOptimize(IsDivisible(n, trialDivisor));
    }
    position = position + 1;
  }
  // Keeps the count of marks observable, so that the compiler cannot drop the test for every
  // thousandth candidate.
  benchmark::DoNotOptimize(marks);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SearchCandidate);

// Euclid's algorithm: 48 and 18 leave 12, then 6, then 0, and the result is 6. With b zero it
// returns a. The narrowing to 64 bits loses nothing as long as one operand is nonzero and below
// 2^64, as the candidate is here, because the gcd cannot exceed it.
std::uint64_t BareGcd(UInt128 a, UInt128 b) {
  while (b != 0) {
    const UInt128 r = a % b;
    a = b;
    b = r;
  }
  return static_cast<std::uint64_t>(a);
}

void BM_BareSearchCandidate(benchmark::State& state) {
  const UInt128 n = 123456789012345678901234567.0L;
  UInt128 count = 0;
  UInt128 position = 19555555555555;
  std::uint64_t trialDivisor = 1;
  int marks = 0;
  for (auto _ : state) {
    ++count;
    if (count % 1000 == 0) ++marks;
    const auto root = static_cast<UInt128>(std::floor(std::sqrt(static_cast<double>(n))));
    const UInt128 candidate = position + root;
    // The values are unsigned, so the smaller is taken from the larger instead of taking an
    // absolute value afterwards.
    const UInt128 distance = n > candidate ? n - candidate : candidate - n;
    if (BareGcd(distance, candidate) <= 1) {
      trialDivisor += 2;
      benchmark::DoNotOptimize(n % trialDivisor == 0);
    }
    ++position;
  }
  benchmark::DoNotOptimize(marks);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BareSearchCandidate);

}  // namespace
}  // namespace quorbel

// Expands to the main function, which must stand at global scope; the BENCHMARK lines above have
// registered their benchmarks during static initialisation, before it runs.
BENCHMARK_MAIN();
