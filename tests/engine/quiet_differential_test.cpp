// Searches that count quiet candidates at once against searches that
// evaluate every candidate, on the same numbers, settings and draws: every
// report line, the factor box, the progress strip and its tool tip, the
// messages, the window state and the primality tests' draws must agree.
#include <gmp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/factor_run.h"
#include "support/recording_host.h"

namespace quorbel::testing {
namespace {

// A seeded stream of draws in which one in `passEvery` primality tests,
// chosen at their reseed, draws only 0: the witness 1, which lets any number
// pass, so that composite cofactors are judged prime as well as not.
class SometimesPassingDraws final : public RandomSource {
 public:
  SometimesPassingDraws(std::uint32_t seed, std::uint32_t passEvery) : stream_(seed), passEvery_(passEvery) {}
  void Reseed() override {
    ++reseeds;
    lettingPass_ = passEvery_ != 0 && stream_() % passEvery_ == 0;
  }
  float Next() override {
    const float draw = lettingPass_ ? 0.0F : static_cast<float>(stream_() >> 8) / 16777216.0F;
    drawn.push_back(draw);
    return draw;
  }

  std::vector<float> drawn;
  int reseeds = 0;

 private:
  std::mt19937 stream_;
  std::uint32_t passEvery_;
  bool lettingPass_ = false;
};

struct Setting {
  const char* center;
  bool percent;
};

const Setting kSettings[] = {{"2", false},   {"1", false},  {"0", false},    {"-1", false},  {"-3", false},
                             {"0.5", false}, {"10", false}, {"1.76", false}, {"1.76", true}, {"0.01", true}};

struct Case {
  std::string number;
  Setting setting;
  bool testFactorSet;  // left set by an earlier factor test
  bool factorTest;     // a double-click run rather than the Factor command
  bool escPressed;     // Esc pressed while idle before the run
  std::uint32_t seed;
  std::uint32_t passEvery = 3;  // 0: only primes pass
  long long turnBudget = 0;     // pump turns before the run is given up; 0: no limit

  std::string Describe() const {
    std::ostringstream text;
    text << number << " center " << setting.center << (setting.percent ? " % of N" : " * Sqr(N)")
         << (testFactorSet ? ", bTestFactor set" : "") << (factorTest ? ", factor test" : ", Factor")
         << (escPressed ? ", Esc pressed" : "") << ", seed " << seed;
    return text.str();
  }
};

struct Outcome {
  std::vector<std::string> report;
  std::string factorsText;
  std::string toolTip;
  std::string strip;
  std::vector<std::string> messages;
  std::vector<LiveValues> liveValues;
  std::vector<std::string> controls;
  int lineShownLast;
  std::vector<float> drawn;
  int reseeds;
  bool bTestFactor, bNonprime, bRootPending, bCancel;
  std::string vRoot;
  bool overBudget = false;
  bool operator==(const Outcome&) const = default;
};

// Thrown from a pump turn past the run's budget, so that a run that would not
// end fails the test instead of hanging it.
struct OverBudget {};

Outcome Run(const Case& c, bool primesKnown) {
  SometimesPassingDraws draws(c.seed, c.passEvery);
  RecordingHost window(draws);
  window.factors.known = primesKnown;
  window.centerText = c.setting.center;
  window.squareRootMode = !c.setting.percent;
  window.state.bTestFactor = c.testFactorSet || c.factorTest;
  window.state.bCancel = c.escPressed;
  window.numberText = c.number;
  if (c.turnBudget > 0) {
    window.onTurn = [&window, &c] {
      if (window.turns > c.turnBudget) throw OverBudget{};
    };
  }
  bool overBudget = false;
  try {
    if (c.factorTest) {
      Decimal N = Decimal::FromText(c.number);
      window.FactorNumber(N);
    } else {
      window.FactorCommand();
    }
  } catch (const OverBudget&) {
    overBudget = true;
  }
  const WindowState& s = window.state;
  return {window.report.lines,
          window.report.factors,
          window.report.ProgressToolTipText(),
          window.report.progressCaption,
          window.report.messages,
          window.report.liveValues,
          window.controls,
          window.lineShownLast,
          draws.drawn,
          draws.reseeds,
          s.bTestFactor,
          s.bNonprime,
          s.bRootPending,
          s.bCancel,
          s.vRoot.ToText(),
          overBudget};
}

// The first difference, in words, or "" when there is none.
std::string Difference(const Outcome& counted, const Outcome& evaluated) {
  if (counted.report != evaluated.report) {
    std::size_t line = 0;
    while (line < counted.report.size() && line < evaluated.report.size() &&
           counted.report[line] == evaluated.report[line]) {
      ++line;
    }
    const auto at = [line](const std::vector<std::string>& report) {
      return line < report.size() ? report[line] : std::string("(end)");
    };
    return "report line " + std::to_string(line) + ": \"" + at(counted.report) + "\" against \"" +
           at(evaluated.report) + "\"";
  }
  if (counted.factorsText != evaluated.factorsText) return "factor box " + counted.factorsText;
  if (counted.toolTip != evaluated.toolTip) return "tool tip" + counted.toolTip + " against" + evaluated.toolTip;
  if (counted.strip != evaluated.strip) return "strip of " + std::to_string(counted.strip.size());
  if (counted.drawn != evaluated.drawn || counted.reseeds != evaluated.reseeds) return "primality draws";
  if (!(counted == evaluated)) return "messages, live boxes, controls or window state";
  return "";
}

class Numbers {
 public:
  explicit Numbers(std::uint64_t seed) : random_(seed) { mpz_init(value_); }
  ~Numbers() { mpz_clear(value_); }
  Numbers(const Numbers&) = delete;
  Numbers& operator=(const Numbers&) = delete;

  // Below 10^digits, at least 1.
  std::uint64_t Below(int digits) {
    std::uint64_t limit = 1;
    for (int k = 0; k < digits; ++k) limit *= 10;
    return 1 + random_() % (limit - 1);
  }
  // Log-uniform in size, from 2 up to about 10^digits.
  std::uint64_t Sized(int digits) { return std::max<std::uint64_t>(2, Below(1 + Pick(digits))); }
  std::uint64_t PrimeFrom(std::uint64_t from) {
    mpz_set_ui(value_, from);
    mpz_nextprime(value_, value_);
    return mpz_get_ui(value_);
  }
  int Pick(int count) { return static_cast<int>(random_() % static_cast<std::uint64_t>(count)); }
  std::uint32_t Seed() { return static_cast<std::uint32_t>(random_()); }

  // A number of one of the shapes that the search treats differently, small
  // enough that evaluating every candidate stays quick.
  std::uint64_t OfSomeShape() {
    constexpr std::uint64_t kBelow = 1'000'000'000'000ULL;
    switch (Pick(9)) {
      case 0:  // a prime: no search
        return PrimeFrom(Sized(12));
      case 1: {  // a prime power
        const std::uint64_t p = PrimeFrom(1 + Pick(2000));
        std::uint64_t power = p * p;
        for (int k = Pick(6); k > 0 && power <= kBelow / p; --k) power *= p;
        return power;
      }
      case 2:  // a power of two
        return std::uint64_t{1} << (2 + Pick(38));
      case 3: {  // a product of small primes
        std::uint64_t product = 1;
        for (int k = 1 + Pick(12); k > 0; --k) {
          const std::uint64_t p = PrimeFrom(1 + Pick(60));
          if (product > kBelow / p) break;
          product *= p;
        }
        return std::max<std::uint64_t>(product, 6);
      }
      case 4: {  // the square of a composite: no search either
        const std::uint64_t c = std::uint64_t{2} * (2 + Pick(400000));
        return c * c;
      }
      case 5:  // a tiny prime times a large one
        return PrimeFrom(1 + Pick(40)) * PrimeFrom(Sized(10));
      case 6: {  // two primes near the square root
        const std::uint64_t p = PrimeFrom(Sized(4));
        return p * PrimeFrom(p + Pick(static_cast<int>(p / 4) + 1));
      }
      case 7: return 2187;
      default:  // anything
        return std::max<std::uint64_t>(Sized(7), 4);
    }
  }

 private:
  std::mt19937_64 random_;
  mpz_t value_;
};

// Runs longer than this are not evaluated candidate by candidate: a search
// left with the cofactor 1 in a window of about N candidates (% of N) would
// take hours.
constexpr long long kLongestWalk = 3'000'000;

long long CandidatesOf(const Outcome& outcome) {
  const std::size_t digits = outcome.toolTip.find_first_of("0123456789");
  return digits == std::string::npos ? 0 : std::stoll(outcome.toolTip.substr(digits));
}

void ExpectSameOutcomes(const std::vector<Case>& cases) {
  int differing = 0;
  int tooLong = 0;
  for (const Case& c : cases) {
    const Outcome counted = Run(c, true);
    if (CandidatesOf(counted) > kLongestWalk) {
      ++tooLong;
      continue;
    }
    const std::string difference = Difference(counted, Run(c, false));
    if (difference.empty()) continue;
    if (++differing <= 5) ADD_FAILURE() << c.Describe() << ": " << difference;
  }
  EXPECT_EQ(differing, 0) << "of " << cases.size() - tooLong << " runs compared";
  if (tooLong > 0) std::cout << tooLong << " of " << cases.size() << " runs too long to evaluate each candidate\n";
}

int RunsFromEnvironment(int fallback) {
  const char* runs = std::getenv("QUORBEL_DIFFERENTIAL_RUNS");
  return runs != nullptr ? std::atoi(runs) : fallback;
}

TEST(QuietCandidates, CountedAsTheirEvaluationWouldOnRandomRuns) {
  // QUORBEL_DIFFERENTIAL_RUNS=1000000 makes this the long soak.
  Numbers numbers(20261222);
  std::vector<Case> cases;
  const int runs = RunsFromEnvironment(20000);
  for (int k = 0; k < runs; ++k) {
    const bool factorTest = numbers.Pick(6) == 0;
    cases.push_back({std::to_string(numbers.OfSomeShape()), kSettings[numbers.Pick(10)], numbers.Pick(5) == 0,
                     factorTest, factorTest && numbers.Pick(4) == 0, numbers.Seed()});
    if (cases.size() == 2000) {
      ExpectSameOutcomes(cases);
      cases.clear();
    }
  }
  ExpectSameOutcomes(cases);
}

TEST(QuietCandidates, CountedAsTheirEvaluationWouldInLongSearches) {
  // 250037 × 400679: the first divisor comes after the warning at the
  // 100000th candidate and after the strip has started again; three times
  // it: a divisor comes first, so no warning.
  std::vector<Case> cases;
  for (const char* number : {"100184575123", "300553725369"}) {
    for (const Setting setting : {Setting{"1.76", false}, Setting{"0.5", false}, Setting{"1.76", true}}) {
      for (const bool testFactorSet : {false, true}) {
        cases.push_back({number, setting, testFactorSet, false, false, 7, 0});
      }
    }
  }
  ExpectSameOutcomes(cases);
}

// Texts the Factor command accepts with an exponent, up to the Decimal range,
// end within the budget as every candidate's evaluation ends them: 1.6e28
// with the primality test's overflow (its n - 1 halves 31 times once a half
// rounds up), 79228162514264337e12 with the overflow of its root's square;
// the others are factored, by candidates of 10^28 and more, which are
// evaluated, then by the primes of the first cofactor below 10^28.
TEST(QuietCandidates, ExponentTextsUpToTheDecimalRangeEndAsTheirEvaluationWould) {
  constexpr long long kTurnBudget = 20'000'000;
  std::vector<Case> cases;
  for (const char* number : {"2e28", "1.6e28", "7.92e28", "19e27", "2245551e22", "01894323444E19", "1e27",
                             "100160063e20", "79228162514264337e12", "9.9e27"}) {
    for (const std::uint32_t seed : {1U, 2U}) {
      Case c{number, {"1.76", false}, false, false, false, seed, 0};
      c.turnBudget = kTurnBudget;
      cases.push_back(c);
    }
  }
  int factored = 0, overflowed = 0;
  for (const Case& c : cases) {
    const Outcome counted = testing::Run(c, true);
    ASSERT_FALSE(counted.overBudget) << c.Describe();
    const Outcome evaluated = testing::Run(c, false);
    ASSERT_FALSE(evaluated.overBudget) << c.Describe();
    EXPECT_EQ(Difference(counted, evaluated), "") << c.Describe();
    factored += !counted.factorsText.empty();
    overflowed += counted.messages == std::vector<std::string>{"Overflow"};
  }
  EXPECT_EQ(overflowed, 4);
  EXPECT_EQ(factored, 16);

  // 1.4e28 divides down to the cofactor 1, which leaves about 10^14
  // candidates that give no divisor: counted, not evaluated.
  Case c{"1.4e28", {"1.76", false}, false, false, false, 1, 0};
  c.turnBudget = kTurnBudget;
  const Outcome counted = testing::Run(c, true);
  EXPECT_FALSE(counted.overBudget);
  EXPECT_GT(CandidatesOf(counted), 100'000'000'000'000LL);
  EXPECT_FALSE(counted.factorsText.empty());
}

// 5e28: above 10^28 the Decimal steps round, and the first divisor they
// find is 3, which leaves a cofactor that no longer divides 5e28 exactly;
// the search goes on for long by the steps themselves. Esc stops it there
// as anywhere, whether candidates are counted or evaluated, and the
// evaluated report is the counted one as far as it goes.
TEST(QuietCandidates, ALongSearchFromAboveTenToThe28StopsAtEsc) {
  std::vector<std::vector<std::string>> reports;
  for (const bool primesKnown : {true, false}) {
    ChosenDraws draws;
    RecordingHost window(draws);
    window.factors.known = primesKnown;
    window.numberText = "0050e27";
    window.onTurn = [&window] {
      if (window.turns == 200'000) window.state.bCancel = true;
      if (window.turns > 400'000) throw OverBudget{};
    };
    ASSERT_NO_THROW(window.FactorCommand()) << primesKnown;
    EXPECT_TRUE(window.state.bCancel);
    EXPECT_EQ(window.report.factors, "");
    EXPECT_TRUE(window.report.messages.empty());
    reports.push_back(window.report.lines);
  }
  const std::vector<std::string>& counted = reports[0];
  const std::vector<std::string>& evaluated = reports[1];
  ASSERT_GT(evaluated.size(), 8U);
  EXPECT_EQ(evaluated[3], "Composite: 50000000000000000000000000000");
  EXPECT_EQ(evaluated[6], "Composite: 16666666666666666666666666667");
  ASSERT_LE(evaluated.size(), counted.size());
  EXPECT_TRUE(std::equal(evaluated.begin(), evaluated.end(), counted.begin()));
}

}  // namespace
}  // namespace quorbel::testing
