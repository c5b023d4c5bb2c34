// How soon the window answers an accessibility query, idle and during a
// search that evaluates every candidate, with the live display off and on.
// A screen reader's queries reach the window as events posted from another
// thread, as the accessibility bus's connection thread posts them, and are
// answered at the window's next event turn; each is timed from its posting
// to its answer, the next posted a few milliseconds after that answer.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "offscreen_benchmarks.h"
#include "walking_window.h"
#include "window/form1.h"

namespace quorbel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kQueriesPerRun = 60;

// What a screen reader asks of a text box that gets the focus.
void AnswerQuery(Form1& form) {
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form.findChild<QLineEdit*>(QStringLiteral("txN")));
  benchmark::DoNotOptimize(box->text(QAccessible::Name));
  benchmark::DoNotOptimize(box->role());
  benchmark::DoNotOptimize(box->textInterface()->characterCount());
}

// Posts the queries one after another from a thread of its own and keeps
// their answer times; then calls done, from the window's thread.
class Asker {
 public:
  Asker(Form1& form, std::function<void()> done) : form_(form), done_(std::move(done)) {}

  void Start() {
    thread_ = std::thread([this] { Ask(); });
  }
  std::vector<double> Finish() {
    thread_.join();
    return answers_;
  }

 private:
  void Ask() {
    for (int query = 0; query < kQueriesPerRun; ++query) {
      // Between queries, a pause of 2 to 8 ms, so that they fall anywhere
      // in a turn.
      std::this_thread::sleep_for(std::chrono::microseconds(2000 + (query * 2371) % 6000));
      const Clock::time_point posted = Clock::now();
      std::unique_lock lock(mutex_);
      answered_ = false;
      QMetaObject::invokeMethod(
          &form_,
          [this, posted] {
            AnswerQuery(form_);
            const double seconds = std::chrono::duration<double>(Clock::now() - posted).count();
            std::lock_guard answer(mutex_);
            answers_.push_back(seconds);
            answered_ = true;
            answer_.notify_one();
          },
          Qt::QueuedConnection);
      answer_.wait(lock, [this] { return answered_; });
    }
    QMetaObject::invokeMethod(&form_, done_, Qt::QueuedConnection);
  }

  Form1& form_;
  std::function<void()> done_;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable answer_;
  bool answered_ = false;
  std::vector<double> answers_;
};

void Report(benchmark::State& state, std::vector<double> answers) {
  std::sort(answers.begin(), answers.end());
  state.counters["median_ms"] = answers[answers.size() / 2] * 1e3;
  state.counters["p90_ms"] = answers[answers.size() * 9 / 10] * 1e3;
  state.counters["worst_ms"] = answers.back() * 1e3;
}

void BM_AnswerWhileIdle(benchmark::State& state) {
  Form1& form = WalkingWindow();
  std::vector<double> answers;
  for (auto _ : state) {
    QEventLoop idle;
    Asker asker(form, [&idle] { idle.quit(); });
    asker.Start();
    idle.exec();
    const std::vector<double> run = asker.Finish();
    answers.insert(answers.end(), run.begin(), run.end());
  }
  Report(state, answers);
}

void BM_AnswerDuringSearch(benchmark::State& state) {
  Form1& form = WalkingWindow();
  SetLiveUpdate(form, state.range(0) != 0);
  std::vector<double> answers;
  for (auto _ : state) {
    // The last answer stops the search as Esc does.
    Asker asker(form, [&form] { form.State().bCancel = true; });
    asker.Start();
    form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    const std::vector<double> run = asker.Finish();
    answers.insert(answers.end(), run.begin(), run.end());
  }
  Report(state, answers);
}

BENCHMARK(BM_AnswerWhileIdle)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AnswerDuringSearch)
    ->DenseRange(0, 1)
    ->ArgName("live")
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace quorbel

int main(int argc, char** argv) {
  quorbel::RunOffscreenBenchmarks(argc, argv);
  return 0;
}
