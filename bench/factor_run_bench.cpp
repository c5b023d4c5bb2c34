// The whole Factor run in the real window (offscreen, Update off, the
// library's prime factors) on balanced 27-digit semiprimes and on random
// 27-digit numbers, beside bare PARI factorization of the same numbers and
// the time the walk would take over the candidates each run counted.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/prime_factor_source.h"
#include "no_prime_factors.h"
#include "offscreen_benchmarks.h"
#include "pari_factoring.h"
#include "primality/seeded_random_source.h"
#include "test_numbers.h"
#include "window/form1.h"
#include "window_candidates.h"

namespace quorbel {
namespace {

using Clock = std::chrono::steady_clock;

// This is the size of each set and also the benchmark's fixed iteration count, so one repetition
// runs each number exactly once.
constexpr int kNumbersPerSet = 1000;
constexpr int kDigits = 27;
constexpr unsigned long kSeed = 20240611;
// The walk's rate is taken on a number with no divisor for millions of
// candidates, as the walk benchmark of the window does.
constexpr const char* kWalkNumber = "750000000000665000000000143";
constexpr long long kWalkCandidates = 1'000'000;

// The values serve as benchmark arguments and as indexes into kSetNames and the vector built in
// Numbers, so all three must keep the same order.
enum Set { kSemiprimes, kRandoms };
const char* const kSetNames[] = {"semiprimes", "random numbers"};

// Both sets are built on the first call and then kept, so the references handed out stay valid.
// They are drawn in turn from one seeded generator, so changing how the semiprimes are drawn also
// changes the random numbers that follow.
const std::vector<std::string>& Numbers(Set set) {
  static const std::vector<std::vector<std::string>> sets = [] {
    gmp_randstate_t state;
    gmp_randinit_mt(state);
    gmp_randseed_ui(state, kSeed);
    std::vector<std::vector<std::string>> made;
    made.push_back(BalancedSemiprimes(state, kNumbersPerSet, kDigits));
    made.push_back(RandomNumbers(state, kNumbersPerSet, kDigits));
    gmp_randclear(state);
    return made;
  }();
  return sets[set];
}

// The message box is replaced by an empty function so that no dialog can hold up an unattended
// run. Both callers pass static sources and keep the window without deleting it, so the references
// given to the form outlive its use. A window that is not exposed only causes a warning.
Form1* ShownWindow(RandomSource& random, PrimeFactorSource& factors) {
  auto* form = new Form1(random, factors);
  form->SetMessageBox([](const QString&) {});
  form->show();
  if (!QTest::qWaitForWindowExposed(form)) std::fprintf(stderr, "The window was not exposed\n");
  return form;
}

// The library's factor source, timed: what of a run is the library's
// factorization, and what is the window's own.
class TimedLibraryFactors final : public PrimeFactorSource {
 public:
  // The time is added up, not replaced, so a run that asks more than once is counted in full. The
  // benchmark sets the sum to zero before each run.
  std::optional<std::vector<PrimePower>> Factor(UInt128 n) override {
    const auto start = Clock::now();
    auto factors = LibraryPrimeFactors().Factor(n);
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    return factors;
  }

  double seconds = 0;
};

// The window and the benchmark must share this one object: the window's calls add to its seconds,
// and BM_FactorRun reads them after the run.
TimedLibraryFactors& Factorizer() {
  static TimedLibraryFactors factors;
  return factors;
}

// Created at the first call, because a widget needs the Qt application to exist. Only the pointer
// is static, so no widget destructor runs at program exit.
Form1& FactoringWindow() {
  static SeededRandomSource random(kSeed);
  static Form1* const window = ShownWindow(random, Factorizer());
  return *window;
}

// A window apart from the factoring one, so that measuring the walk leaves the timed factor source
// and that window's fields untouched.
Form1& WalkingWindow() {
  static SeededRandomSource random(kSeed);
  static NoPrimeFactors factors;
  static Form1* const window = ShownWindow(random, factors);
  return *window;
}

QLineEdit& Box(Form1& form, const char* name) { return *form.findChild<QLineEdit*>(QLatin1String(name)); }

// The walk's candidates per second in the window.
double WalkRate() {
  Form1& form = WalkingWindow();
  Box(form, "txN").setText(QString::fromLatin1(kWalkNumber));
  const auto start = Clock::now();
  const long long candidates = RunCandidates(form, kWalkCandidates);
  const std::chrono::duration<double> elapsed = Clock::now() - start;
  // Divides by the count that RunCandidates returned rather than the one requested, so the rate
  // holds even if the two differ.
  return static_cast<double>(candidates) / elapsed.count();
}

// GMP answers 0 for composite, 1 for probably prime and 2 for certainly prime; both nonzero
// answers count as prime here.
bool IsPrime(const std::string& number) {
  mpz_t n;
  mpz_init_set_str(n, number.c_str(), 10);
  const bool prime = mpz_probab_prime_p(n, 40) != 0;
  mpz_clear(n);
  return prime;
}

// Multiplies the factors in a text such as "3 * 5 * 7" and compares the product, here 105, with
// the number. An empty text or a piece that is not a plain decimal integer gives false. Only the
// product is checked, not whether the factors are prime.
bool MultipliesBackTo(const std::string& factorsText, const std::string& number) {
  if (factorsText.empty()) return false;
  mpz_t product, factor, n;
  mpz_init_set_ui(product, 1);
  mpz_init(factor);
  mpz_init_set_str(n, number.c_str(), 10);
  std::size_t from = 0;
  bool read = true;
  while (read) {
    // For the last factor the search gives npos; substr then cuts the oversized length at the end
    // of the text, and the loop must break before npos + 3 wraps round.
    const std::size_t to = factorsText.find(" * ", from);
    read = mpz_set_str(factor, factorsText.substr(from, to - from).c_str(), 10) == 0;
    mpz_mul(product, product, factor);
    if (to == std::string::npos) break;
    from = to + 3;
  }
  const bool equal = read && mpz_cmp(product, n) == 0;
  mpz_clears(product, factor, n, nullptr);
  return equal;
}

// Searches upwards from the last row and passes over blank ones, so trailing empty lines do not
// hide the closing message. A list without text gives an empty string.
std::string LastReportLine(Form1& form) {
  const auto* list = form.findChild<QListWidget*>(QStringLiteral("List1"));
  for (int row = list->count() - 1; row >= 0; --row) {
    const QString line = list->item(row)->text();
    if (!line.isEmpty()) return line.toStdString();
  }
  return {};
}

// Why the run that just ended did not factor the number completely; empty
// when it did. A prime is reported as prime and has no factor line.
std::string RunFault(Form1& form, const std::string& number) {
  const std::string last = LastReportLine(form);
  if (last == "Prime: 1 * " + number) return IsPrime(number) ? "" : "reported prime but is composite";
  const bool ended = last.starts_with("Factoring complete") || last == "Double-click a factor to test it";
  if (!ended) return "report ends with \"" + last + "\"";
  const std::string factors = Box(form, "txFactors").text().toStdString();
  if (!MultipliesBackTo(factors, number)) return "factors \"" + factors + "\" do not multiply back";
  return {};
}

double Seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Nearest-rank percentile on a sorted copy. Adding 0.999999 rounds the rank up while tolerating
// tiny floating-point excess: of 1000 values, 0.5 takes the 500th, 0.99 the 990th and 1.0 the
// largest. The values must not be empty, since the clamp needs an upper bound of at least 1.
double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(values.size()) + 0.999999);
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// Times in seconds. Each successful run appends one entry to every vector, so the same index means
// the same run; PrintSummary relies on this when it subtracts library from window.
struct Samples {
  std::vector<double> window;
  std::vector<double> pari;
  std::vector<double> library;  // the library's factorization within the window's run
  std::vector<double> walkEstimate;
  std::vector<double> paint;
};

std::map<Set, Samples> pooled;
bool failed = false;

void SetCounters(benchmark::State& state, const char* name, const std::vector<double>& values, double scale) {
  state.counters[std::string(name) + "_median"] = Percentile(values, 0.5) * scale;
  state.counters[std::string(name) + "_p99"] = Percentile(values, 0.99) * scale;
  state.counters[std::string(name) + "_worst"] = Percentile(values, 1.0) * scale;
}

// One iteration per number: the window's run is the iteration's time; bare
// PARI on the same number and the walk's estimate are counters.
void BM_FactorRun(benchmark::State& state) {
  const auto set = static_cast<Set>(state.range(0));
  const std::vector<std::string>& numbers = Numbers(set);
  Form1& form = FactoringWindow();
  // The window is reused between repetitions, so the button is clicked only while live update is
  // still on.
  if (form.State().bLiveUpdate) form.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
  const double walkRate = WalkRate();
  // The library starts PARI with the options it needs; bare PARI runs on it.
  LibraryPrimeFactors().Factor(6);

  Samples samples;
  std::size_t next = 0;
  for (auto _ : state) {
    const std::string& number = numbers[next++ % numbers.size()];
    Box(form, "txN").setText(QString::fromStdString(number));
    Factorizer().seconds = 0;
    const auto windowStart = Clock::now();
    form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    const double windowSeconds = Seconds(windowStart);
    // The paint of the finished report, which the event loop does after the
    // run, measured apart.
    const auto paintStart = Clock::now();
    // Handling the pending events here also keeps this paint out of the PARI time and the next
    // run's window time.
    QCoreApplication::processEvents();
    const double paintSeconds = Seconds(paintStart);
    // Checked before anything is stored, so a faulty run adds no sample. SkipWithError does not
    // leave the loop by itself, hence the break.
    const std::string fault = RunFault(form, number);
    if (!fault.empty()) {
      failed = true;
      state.SkipWithError(("Factor run of " + number + ": " + fault).c_str());
      break;
    }
    const auto pariStart = Clock::now();
    const bool proven = PariFactorProven(number.c_str());
    const double pariSeconds = Seconds(pariStart);
    if (!proven) {
      failed = true;
      state.SkipWithError(("PARI could not prove a factor of " + number + " prime").c_str());
      break;
    }
    state.SetIterationTime(windowSeconds);
    samples.window.push_back(windowSeconds);
    samples.pari.push_back(pariSeconds);
    samples.library.push_back(Factorizer().seconds);
    // The count shown after the run divided by the walk's rate: 3,000,000 candidates at 1,000,000
    // a second would give 3 s.
    samples.walkEstimate.push_back(static_cast<double>(CandidatesShown(form)) / walkRate);
    samples.paint.push_back(paintSeconds);
  }
  // A failure on the very first number leaves nothing to summarise, and Percentile needs at least
  // one value.
  if (samples.window.empty()) return;
  SetCounters(state, "window_ms", samples.window, 1e3);
  SetCounters(state, "pari_ms", samples.pari, 1e3);
  SetCounters(state, "library_ms", samples.library, 1e3);
  SetCounters(state, "walk_estimate_s", samples.walkEstimate, 1.0);
  SetCounters(state, "paint_ms", samples.paint, 1e3);
  state.counters["walk_rate"] = walkRate;
  // A ratio of the two medians, not the median of the per-number ratios.
  state.counters["median_ratio"] = Percentile(samples.window, 0.5) / Percentile(samples.pari, 0.5);
  // Appended rather than assigned, so that repetitions accumulate for PrintSummary.
  Samples& all = pooled[set];
  all.window.insert(all.window.end(), samples.window.begin(), samples.window.end());
  all.pari.insert(all.pari.end(), samples.pari.begin(), samples.pari.end());
  all.library.insert(all.library.end(), samples.library.begin(), samples.library.end());
  all.walkEstimate.insert(all.walkEstimate.end(), samples.walkEstimate.begin(), samples.walkEstimate.end());
  all.paint.insert(all.paint.end(), samples.paint.begin(), samples.paint.end());
}

const char* Met(bool met) { return met ? "met" : "MISSED"; }

// Every run of every repetition together, against the goals.
void PrintSummary() {
  for (const auto& [set, samples] : pooled) {
    const double window = Percentile(samples.window, 0.5) * 1e3;
    const double worst = Percentile(samples.window, 1.0) * 1e3;
    const double pari = Percentile(samples.pari, 0.5) * 1e3;
    std::printf("\n%s: %zu runs\n", kSetNames[set], samples.window.size());
    std::printf("  %-24s %10s %10s %10s\n", "", "median ms", "p99 ms", "worst ms");
    std::printf("  %-24s %10.3f %10.3f %10.3f\n", "window Factor run", window, Percentile(samples.window, 0.99) * 1e3,
                worst);
    std::printf("  %-24s %10.3f %10.3f %10.3f\n", "bare PARI", pari, Percentile(samples.pari, 0.99) * 1e3,
                Percentile(samples.pari, 1.0) * 1e3);
    std::printf("  %-24s %10.3f %10.3f %10.3f\n", "library factoring in run", Percentile(samples.library, 0.5) * 1e3,
                Percentile(samples.library, 0.99) * 1e3, Percentile(samples.library, 1.0) * 1e3);
    // The difference is taken run by run before the percentiles. With window times 10 and 12 and
    // library times 9 and 4, the worst remainder is 8, while subtracting the two worst times would
    // give 3.
    std::vector<double> own(samples.window.size());
    for (std::size_t k = 0; k < own.size(); ++k) own[k] = samples.window[k] - samples.library[k];
    std::printf("  %-24s %10.3f %10.3f %10.3f\n", "paint after the run", Percentile(samples.paint, 0.5) * 1e3,
                Percentile(samples.paint, 0.99) * 1e3, Percentile(samples.paint, 1.0) * 1e3);
    std::printf("  %-24s %10.3f %10.3f %10.3f\n", "run less library", Percentile(own, 0.5) * 1e3,
                Percentile(own, 0.99) * 1e3, Percentile(own, 1.0) * 1e3);
    std::printf("  %-24s %10.4g %10.4g %10.4g  (estimate, s)\n", "walk over the same count",
                Percentile(samples.walkEstimate, 0.5), Percentile(samples.walkEstimate, 0.99),
                Percentile(samples.walkEstimate, 1.0));
    std::printf("  window / PARI medians: %.2f, difference %.3f ms\n", window / pari, window - pari);
    // The goals are only printed; a missed one does not change the exit code.
    std::printf("  goal median <= 10 ms: %s; worst <= 25 ms: %s; ", Met(window <= 10), Met(worst <= 25));
    if (set == kSemiprimes) {
      std::printf("median within 1.5x of PARI: %s\n", Met(window <= 1.5 * pari));
    } else {
      std::printf("median within 1 ms of PARI: %s\n", Met(window - pari <= 1));
    }
  }
}

// Manual time makes the reported time the click alone, without the checks, the paint and the PARI
// run that share the iteration.
BENCHMARK(BM_FactorRun)
    ->Arg(kSemiprimes)
    ->Arg(kRandoms)
    ->ArgName("set")
    ->Iterations(kNumbersPerSet)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorbel

// The summary must follow the benchmarks, which fill the pooled samples. The exit code is 1 if a
// run was faulty or PARI left a factor unproven.
int main(int argc, char** argv) {
  quorbel::RunOffscreenBenchmarks(argc, argv);
  quorbel::PrintSummary();
  return quorbel::failed ? 1 : 0;
}
