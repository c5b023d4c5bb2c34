// The progress line, on a clock the test moves.
#include "cli/progress_meter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace quorbel::testing {
namespace {

using std::chrono::milliseconds;

class ProgressMeterTest : public ::testing::Test {
 protected:
  // Before the meter, which reads the clock as it is made.
  milliseconds now{0};
  std::vector<std::string> written;
  ProgressMeter meter{[this](std::string_view text) { written.emplace_back(text); },
                      [this] { return std::chrono::steady_clock::time_point{} + now; }};
};

struct LineCase {
  const char* name;
  int read;
  int done;
  std::uint64_t candidates;
  int elapsedMs;
  const char* line;
};

class ProgressLine : public ProgressMeterTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ProgressLine, ShowsTheBatchWhenThereAreSeveralAndTheSearchWhileItCounts) {
  for (int k = 0; k < GetParam().read; ++k) meter.LineRead();
  for (int k = 0; k < GetParam().done; ++k) meter.ReportDone();
  if (GetParam().candidates > 0) meter.SlotOfThisThread().Publish(GetParam().candidates);
  now = milliseconds(GetParam().elapsedMs);
  EXPECT_EQ(meter.Line(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressLine,
                         ::testing::Values(LineCase{"NothingYet", 1, 0, 0, 500, ""},
                                           LineCase{"OneLongSearch", 1, 0, 3000000, 2000,
                                                    "3000000 perfect square sums, 1500000/s"},
                                           LineCase{"ABatch", 40, 25, 0, 2000, "25 of 40 numbers, 12.5/s"},
                                           LineCase{"ABatchWithASearch", 3, 2, 7000, 4000,
                                                    "2 of 3 numbers, 0.5/s; 7000 perfect square sums, 1750/s"},
                                           LineCase{"NoTimeYet", 5, 5, 0, 0, "5 of 5 numbers, 0.0/s"}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(ProgressMeterTest, DrawsAtMostTenTimesASecondEachDrawOverTheLast) {
  meter.SlotOfThisThread().Publish(10);
  for (const int at : {0, 50, 99, 100, 150, 199, 200, 250}) {
    now = milliseconds(at);
    meter.Tick();
  }
  ASSERT_EQ(written.size(), 2U);
  EXPECT_EQ(written[0], "\r10 perfect square sums, 100/s\x1b[K");
  EXPECT_EQ(written[1], "\r10 perfect square sums, 50/s\x1b[K");
}

TEST_F(ProgressMeterTest, IsErasedOnlyWhenDrawnAndBeforeOtherText) {
  meter.Erase();
  meter.WhileErased([this] { written.emplace_back("report"); });
  EXPECT_EQ(written, std::vector<std::string>{"report"});
  meter.SlotOfThisThread().Publish(1);
  now = milliseconds(100);
  meter.Tick();
  meter.WhileErased([this] { written.emplace_back("report"); });
  meter.Erase();  // already off the terminal
  ASSERT_EQ(written.size(), 4U);
  EXPECT_EQ(written[2], "\r\x1b[K");
  EXPECT_EQ(written[3], "report");
}

TEST_F(ProgressMeterTest, AddsEveryThreadsSearchesEndedAndRunning) {
  CandidateSlot& mine = meter.SlotOfThisThread();
  mine.Publish(5);
  mine.EndSearch();
  mine.Publish(2);
  std::thread([this] {
    CandidateSlot& theirs = meter.SlotOfThisThread();
    theirs.Publish(30);
    theirs.EndSearch();
  }).join();
  EXPECT_EQ(&meter.SlotOfThisThread(), &mine);
  now = milliseconds(1000);
  EXPECT_EQ(meter.Line(), "37 perfect square sums, 37/s");
}

}  // namespace
}  // namespace quorbel::testing
