// The search as the real window runs it (offscreen), beside the same search
// with no window around it, a bare loop of the same arithmetic and the loop
// of the walk's own arithmetic on 128-bit integers, and how long Esc takes to
// stop that search. Both searches are
// given no prime factors, so that they evaluate every candidate.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <memory>

#include "bare_search_loop.h"
#include "batched_search_loop.h"
#include "engine/factor_run.h"
#include "offscreen_benchmarks.h"
#include "walking_window.h"
#include "window/form1.h"
#include "window_candidates.h"
#include "windowless_run.h"

namespace quorbel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long long kCandidatesPerRun = 1'000'000;

void BM_WindowSearch(benchmark::State& state) {
  Form1& form = WalkingWindow();
  SetLiveUpdate(form, state.range(0) != 0);
  long long candidates = 0;
  for (auto _ : state) {
    candidates += RunCandidates(form, kCandidatesPerRun);
  }
  state.SetItemsProcessed(candidates);
}

void BM_SearchWithoutWindow(benchmark::State& state) {
  // The engine's search with no window around it, stopped once the count is
  // reached: what the search costs without a window.
  WindowlessRun run(kWalkedNumber, kCandidatesPerRun);
  for (auto _ : state) run.Run();
  state.SetItemsProcessed(state.iterations() * kCandidatesPerRun);
}

void BM_BareLoop(benchmark::State& state) {
  const Decimal N = Decimal::FromText(kWalkedNumber);
  for (auto _ : state) benchmark::DoNotOptimize(BareSearchLoop(N, kCandidatesPerRun));
  state.SetItemsProcessed(state.iterations() * kCandidatesPerRun);
}

void BM_BatchedSearchLoop(benchmark::State& state) {
  const Decimal N = Decimal::FromText(kWalkedNumber);
  const UInt128 first = WindowFirstRoot(N);
  for (auto _ : state) benchmark::DoNotOptimize(BatchedSearchLoop(N.RawCoefficient(), first, kCandidatesPerRun));
  state.SetItemsProcessed(state.iterations() * kCandidatesPerRun);
}

// Esc posted to the window as a key event at a due time during the search;
// the time from the due time to the end of the run, worst and mean.
void BM_EscLatency(benchmark::State& state) {
  Form1& form = WalkingWindow();
  SetLiveUpdate(form, state.range(0) != 0);
  double worst = 0;
  int delayMs = 20;
  for (auto _ : state) {
    Clock::time_point due;
    QTimer press;
    press.setSingleShot(true);
    press.setTimerType(Qt::PreciseTimer);
    QObject::connect(&press, &QTimer::timeout, [&] {
      QCoreApplication::postEvent(form.windowHandle(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    due = Clock::now() + std::chrono::milliseconds(delayMs);
    press.start(delayMs);
    form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    const double latency = std::chrono::duration<double>(Clock::now() - due).count();
    state.SetIterationTime(latency);
    worst = std::max(worst, latency);
    delayMs = 20 + (delayMs * 7) % 31;  // due times that fall anywhere in a turn
  }
  state.counters["worst_ms"] = worst * 1e3;
}

BENCHMARK(BM_WindowSearch)->DenseRange(0, 1)->ArgName("live")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchWithoutWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchedSearchLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscLatency)
    ->DenseRange(0, 1)
    ->ArgName("live")
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorbel

int main(int argc, char** argv) {
  quorbel::RunOffscreenBenchmarks(argc, argv);
  return 0;
}
