// Candidates evaluated on whole numbers against the walk's Decimal steps, on
// the same numbers, settings, draws and host: every call into the host with
// its answer, every step, the factors, the count and the cofactor must agree.
#include <gmp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/candidate_root_search.h"
#include "engine/report_text.h"
#include "engine/search_values.h"
#include "numbers/run_error.h"
#include "primality/seeded_random_source.h"
#include "support/switchable_factors.h"

namespace quorbel {
namespace {

std::string Text(UInt128 value) { return Decimal::FromParts(value, 0, false).ToText(); }

// When the host changes what the run reads: Esc at one pump turn, the live
// display on at another and off at a third; 0 for never.
struct Script {
  long long escAt = 5000;
  long long walkOnAt = 0;
  long long walkOffAt = 0;
};

// A host that answers from the script and writes every call the run makes
// into one log, with the answer it gave.
class ScriptedHost final : public RunSource, public RunEvents, public EventPump, public RandomSource {
 public:
  ScriptedHost(std::string number, std::string center, bool squareRootMode, Script script, std::uint64_t seed)
      : number_(std::move(number)),
        center_(std::move(center)),
        squareRootMode_(squareRootMode),
        script_(script),
        draws_(seed) {}

  std::string NumberText() override { return Logged("number", number_); }
  std::string CenterText() override { return Logged("center", center_); }
  bool SquareRootMode() override { return Logged("mode", squareRootMode_); }
  bool Walk() override { return Logged("walk", walk_); }
  bool Cancelled() override { return Logged("esc", esc_); }

  void Step(const ReportStep& step) override { Log("step ", ReportLine(step)); }
  void Counted(UInt128 candidates) override {
    counted = candidates;
    Log("count ", Text(candidates));
  }
  void Marked(UInt128 marks) override { Log("marks ", Text(marks)); }
  void LiveValues(const Decimal& diff, const Decimal& sqr, const Decimal& psq) override {
    ++liveValuesShown;
    Log("live ", diff.ToText(), " ", sqr.ToText(), " ", psq.ToText());
  }
  void FactorsListed(const std::vector<ListedFactor>& /*factors*/) override { Log("listed"); }
  void LinesToFit() override { Log("fit"); }

  void Turn() override {
    ++turns_;
    Log("turn");
    if (turns_ == script_.escAt) esc_ = true;
    if (turns_ == script_.walkOnAt) walk_ = true;
    if (turns_ == script_.walkOffAt) walk_ = false;
  }

  void Reseed() override { Log("reseed"); }
  float Next() override {
    const float draw = draws_.Next();
    Log("draw ", std::to_string(draw));
    return draw;
  }

  std::string log;
  UInt128 counted = 0;
  long long liveValuesShown = 0;

 private:
  template <typename... Parts>
  void Log(const Parts&... parts) {
    (log.append(parts), ...);
    log += '\n';
  }
  std::string Logged(const char* what, const std::string& answer) {
    Log(what, " ", answer);
    return answer;
  }
  bool Logged(const char* what, bool answer) {
    Log(what, answer ? " 1" : " 0");
    return answer;
  }

  std::string number_;
  std::string center_;
  bool squareRootMode_;
  Script script_;
  SeededRandomSource draws_;
  long long turns_ = 0;
  bool walk_ = false;
  bool esc_ = false;
};

struct Case {
  explicit Case(std::string n, Script s = {}, std::string c = "1.76", bool sqrMode = true)
      : number(std::move(n)), center(std::move(c)), squareRootMode(sqrMode), script(s) {}

  std::string number;
  std::string center;
  bool squareRootMode;
  Script script;
  bool testFactor = false;
  bool primesKnown = false;
  std::uint64_t seed = 1;

  std::string Describe() const {
    return number + " center " + center + (squareRootMode ? "" : " %") + " Esc at turn " +
           std::to_string(script.escAt) + ", live from turn " + std::to_string(script.walkOnAt) + " to " +
           std::to_string(script.walkOffAt) + (testFactor ? ", bTestFactor" : "") +
           (primesKnown ? ", primes known" : "");
  }
};

// What a search left: the host's log, then its factors, cofactor, count,
// flags and error.
struct SearchRecord {
  std::string log;
  std::vector<ReportStep> steps;
  UInt128 counted = 0;
  long long liveValuesShown = 0;
};

SearchRecord Search(const Case& c, CandidateArithmetic arithmetic) {
  ScriptedHost host(c.number, c.center, c.squareRootMode, c.script, c.seed);
  RunFlags flags;
  flags.bTestFactor = c.testFactor;
  SwitchableFactors factors;
  factors.known = c.primesKnown;
  Decimal N = Decimal::FromText(c.number);
  RunOutcome outcome;
  try {
    const auto found = SearchCandidateRoots(N, {N, host, flags, host, factors, host, host}, outcome, arithmetic);
    host.log += "factors";
    for (const Decimal& factor : found.value_or(std::vector<Decimal>{})) host.log.append(" ").append(factor.ToText());
    host.log += found ? "\n" : " (stopped)\n";
  } catch (const RunError& raised) {
    host.log.append("error ").append(std::to_string(raised.Number())).append("\n");
  }
  for (const std::string& part :
       {std::string("N "), N.ToText(), std::string(", counted "), Text(outcome.candidates.value_or(0)),
        std::string(" as told "), Text(host.counted), std::string(flags.bTestFactor ? ", bTestFactor\n" : "\n")}) {
    host.log += part;
  }
  return {host.log, outcome.steps, host.counted, host.liveValuesShown};
}

// The first line where the two logs differ, with the lines before it.
std::string FirstDifference(const std::string& whole, const std::string& walked) {
  const auto [wholeAt, walkedAt] = std::mismatch(whole.begin(), whole.end(), walked.begin(), walked.end());
  if (wholeAt == whole.end() && walkedAt == walked.end()) return "";
  const auto lineAround = [](const std::string& log, std::string::const_iterator at) {
    const std::size_t offset = static_cast<std::size_t>(at - log.begin());
    std::size_t from = log.rfind('\n', offset == 0 ? 0 : offset - 1);
    for (int k = 0; k < 3 && from != std::string::npos && from > 0; ++k) from = log.rfind('\n', from - 1);
    from = from == std::string::npos ? 0 : from + 1;
    const std::size_t to = log.find('\n', offset);
    return log.substr(from, (to == std::string::npos ? log.size() : to) - from);
  };
  return "whole numbers:\n" + lineAround(whole, wholeAt) + "\nthe walk:\n" + lineAround(walked, walkedAt);
}

// Compares each case's search both ways; returns the whole-number records.
std::vector<SearchRecord> ExpectSameSearches(const std::vector<Case>& cases) {
  std::vector<SearchRecord> records;
  int differing = 0;
  for (const Case& c : cases) {
    SearchRecord whole = Search(c, CandidateArithmetic::kWholeNumbers);
    const std::string difference = FirstDifference(whole.log, Search(c, CandidateArithmetic::kWalk).log);
    if (!difference.empty() && ++differing <= 3) ADD_FAILURE() << c.Describe() << "\n" << difference;
    records.push_back(std::move(whole));
  }
  EXPECT_EQ(differing, 0) << "of " << cases.size() << " searches";
  return records;
}

// The first candidate root of the default window, ⌊1.76 ⌊√N⌋⌋ + ⌊√N⌋.
UInt128 FirstRoot(UInt128 n) {
  const Decimal floorRoot = FloorSquareRoot(Decimal::FromParts(n, 0, false));
  return ((Decimal::FromText("1.76") * floorRoot).Floor() + floorRoot).RawCoefficient();
}

// p times the first prime q from `from` on for which the first candidate
// that p divides is the one at `offset` from the window's first; q lies far
// beyond the window, and no odd number up to 2 offset + 1 divides p q.
UInt128 SemiprimeDividingCandidate(std::uint64_t p, std::uint64_t offset, std::uint64_t from) {
  mpz_t q;
  mpz_init_set_ui(q, from);
  UInt128 n = 0;
  do {
    mpz_nextprime(q, q);
    n = UInt128{p} * mpz_get_ui(q);
  } while ((p - FirstRoot(n) % p) % p != offset);
  mpz_clear(q);
  return n;
}

TEST(WholeCandidates, EvaluateAsTheWalkAtBatchBoundariesAndForEveryDivisorRule) {
  // 331 divides the candidate at each offset from the first, first or last
  // in a batch of 64 or inside one, before the trial rule reaches 331; in
  // 3 or 5 times such a number the trial rule may find a divisor first.
  const std::uint64_t offsets[] = {0, 1, 30, 62, 63, 64, 65, 127, 128};
  std::vector<Case> cases;
  std::vector<UInt128> placed;  // the candidate root each plain number's divisor is placed at
  for (const std::uint64_t offset : offsets) {
    const UInt128 n = SemiprimeDividingCandidate(331, offset, 1'000'000'000);
    placed.push_back(FirstRoot(n) + offset);
    for (const bool testFactor : {false, true}) {
      for (const UInt128 number : {n, n * (testFactor ? 3 : 5)}) {
        cases.emplace_back(Text(number));
        cases.back().testFactor = testFactor;
      }
    }
  }
  const std::size_t placedCases = cases.size();
  const Script untilFound{.escAt = 1'000'000};
  cases.emplace_back("100184575123", untilFound);           // 250037 × 400679: the trial rule after long
  cases.emplace_back("250037000000009251369", untilFound);  // a common divisor after long
  cases.emplace_back("300553725369", untilFound, "0.5");    // three times it
  const std::vector<SearchRecord> records = ExpectSameSearches(cases);

  // The fixture holds what it is for: each plain number's divisor 331 where
  // it was placed, and the trial rule's divisors among the others.
  int byTrialDivision = 0;
  for (std::size_t k = 0; k < placedCases; ++k) {
    const auto divisor = std::find_if(records[k].steps.begin(), records[k].steps.end(),
                                      [](const ReportStep& step) { return step.kind == StepKind::kDivisor; });
    ASSERT_NE(divisor, records[k].steps.end()) << cases[k].Describe();
    if (k % 2 == 1) {
      byTrialDivision += divisor->method == DivisorMethod::kTrialDivision;
      continue;
    }
    EXPECT_EQ(divisor->method, DivisorMethod::kSquareDifference) << cases[k].Describe();
    EXPECT_EQ(divisor->divisor, 331) << cases[k].Describe();
    EXPECT_EQ(divisor->candidate.RawCoefficient(), placed[k / 4]) << cases[k].Describe();
  }
  EXPECT_GT(byTrialDivision, 4);
  EXPECT_EQ(records[placedCases].steps.back().method, DivisorMethod::kTrialDivision);
}

TEST(WholeCandidates, EvaluateAsTheWalkWhereTheValuesLeaveTheWholeRange) {
  const std::vector<Case> cases = {
      // N just below 10^28 and near 10^27, without a divisor for long.
      Case("9999999999999999999999999997"),
      Case("750000000000665000000000143", {.walkOnAt = 1000}),
      // Roots from 10^28 - 1 on: the first whole, the rest by the steps.
      Case("91", {.walkOnAt = 1}, "1111111111111111111111111110"),
      // Roots from 10^28 - 100 on, past N, a prime: from 10^28 on the
      // Decimal steps take them.
      Case("9999999999999999999999999791", {}, "99999999999998.999999999999"),
      // Roots that reach the end of the Decimal range: overflow.
      Case("91", {}, "8803129168251593065949327814"),
      // Roots across 2^48, where the square kept stops following them.
      Case("9999999999999999999999999997", {}, "1.81474976709156"),
      Case("9999999999999999999999999997", {.walkOnAt = 1}, "1.81474976709156"),
      // Roots from below 0 up through 0 and 1, and a window of % of N.
      Case("1000009", {.walkOnAt = 1}, "-1"),
      Case("1000009", {}, "-2"),
      Case("1000009", {}, "1.76", false),
      // Numbers with a scale take the steps throughout.
      Case("91.0"),
      Case("3599.00", {.walkOnAt = 1}),
      Case("100184575123.0"),
      // Even numbers, which the batches do not screen.
      Case("2000018"),
  };
  const std::vector<SearchRecord> records = ExpectSameSearches(cases);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const bool overflows = cases[k].center.starts_with("8803");
    EXPECT_EQ(records[k].log.find("error 6\n") != std::string::npos, overflows) << cases[k].Describe();
  }
}

TEST(WholeCandidates, EvaluateAsTheWalkOnRandomNumbersWithEscAndTheLiveDisplayAnyTime) {
  std::mt19937_64 random(20270104);
  const auto below = [&random](std::uint64_t limit) { return random() % limit; };
  const char* const centers[] = {"1.76", "2", "0", "-1", "0.5", "10"};
  std::vector<Case> cases;
  long long switchedOnMidRun = 0;
  for (int k = 0; k < 400; ++k) {
    // Log-uniform in size up to 27 digits, sometimes even.
    const int digits = 2 + static_cast<int>(below(26));
    UInt128 n = 0;
    for (int d = 0; d < digits; ++d) n = n * 10 + below(10);
    n = std::max<UInt128>(n, 6);
    if (below(4) == 0) n = n / 2 * 2;
    Case c(Text(n), {}, centers[below(6)], below(8) != 0);
    c.script.escAt = 1 + static_cast<long long>(below(3000));
    if (below(2) == 0) c.script.walkOnAt = 1 + static_cast<long long>(below(1500));
    if (below(3) == 0) c.script.walkOffAt = c.script.walkOnAt + static_cast<long long>(below(500));
    c.testFactor = below(5) == 0;
    c.primesKnown = below(4) == 0;
    c.seed = random();
    switchedOnMidRun += c.script.walkOnAt > 1;
    cases.push_back(c);
  }
  const std::vector<SearchRecord> records = ExpectSameSearches(cases);
  // Esc came inside a batch of 64 in many runs, and the live display showed
  // values from a run already under way.
  EXPECT_GT(std::count_if(records.begin(), records.end(),
                          [](const SearchRecord& r) {
                            return r.log.find("(stopped)") != std::string::npos && r.counted % 64 != 0;
                          }),
            50);
  EXPECT_GT(switchedOnMidRun, 100);
  EXPECT_GT(std::count_if(records.begin(), records.end(), [](const SearchRecord& r) { return r.liveValuesShown > 0; }),
            100);
}

}  // namespace
}  // namespace quorbel
