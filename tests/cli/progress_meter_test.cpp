// The progress line, on a clock the test moves.
#include "cli/progress_meter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace quorbel::testing {
namespace {

using std::chrono::milliseconds;

// Drives a ProgressMeter by hand and compares, byte for byte, what it composes or writes. The
// fixture hands the meter three callbacks, for output, time and terminal width, which read and
// fill the fixture's own fields, so no test waits for real time. A test reports work first, then
// moves the clock and either asks for the line directly or ticks the meter and looks at the
// collected writes. One test leaves the meter out and races a writer thread against a reader on a
// bare CandidateSlot.
constexpr UInt128 kTwoPow64 = UInt128{1} << 64;

class ProgressMeterTest : public ::testing::Test {
 protected:
  // Before the meter, which reads the clock as it is made.
  milliseconds now{0};
  int columns = 0;
  std::vector<std::string> written;
  // Declared last because its callbacks reach into the fields above: those are built before the
  // meter and outlive it.
  ProgressMeter meter{[this](std::string_view text) { written.emplace_back(text); },
                      [this] { return std::chrono::steady_clock::time_point{} + now; }, [this] { return columns; }};

  // The clock moves before the tick, so the meter sees the new time. A tick may write nothing,
  // which is why tests count the writes.
  void TickAt(int ms) {
    now = milliseconds(ms);
    meter.Tick();
  }
};

struct LineCase {
  const char* name;
  int read;
  int done;
  UInt128 candidates;
  int elapsedMs;
  const char* line;
};

class ProgressLine : public ProgressMeterTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ProgressLine, ShowsTheBatchWhenThereAreSeveralAndTheSearchWhileItCounts) {
  // Work is reported with the clock still at 0, so each rate is the whole count over elapsedMs: 25
  // done in 2000 ms gives 12.5/s.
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
                                           LineCase{"NoTimeYet", 5, 5, 0, 0, "5 of 5 numbers, 0.0/s"},
                                           // An exponent text's search counts past 2^64: shown whole, its rate
                                           // to the figures a double holds.
                                           LineCase{"PastTwoToTheSixtyFour", 1, 0, kTwoPow64 + 5, 2000,
                                                    "18446744073709551621 perfect square sums, 9.22e+18/s"},
                                           LineCase{"NearTheDecimalLimit", 1, 0, (UInt128{1} << 96) - 1, 1000,
                                                    "79228162514264337593543950335 perfect square sums, 7.92e+28/s"}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(ProgressMeterTest, DrawsOnlyOnceWorkHasLastedASecondThenAtMostTenTimesASecond) {
  meter.SlotOfThisThread().Publish(10);
  // The first draw comes at 1000; 1050 and 1099 fall within 100 ms of it, 1100 draws again, and
  // 1150 and 1199 are too early once more. The second rate is 10 / 1.1 s, shown as 9.
  for (const int at : {0, 100, 500, 900, 999, 1000, 1050, 1099, 1100, 1150, 1199}) TickAt(at);
  ASSERT_EQ(written.size(), 2U);
  EXPECT_EQ(written[0], "\r10 perfect square sums, 10/s\x1b[K");
  EXPECT_EQ(written[1], "\r10 perfect square sums, 9/s\x1b[K");
}

TEST_F(ProgressMeterTest, IsErasedOnlyWhenDrawnAndBeforeOtherText) {
  // Nothing has been drawn yet, so neither this nor the next call may write an erase sequence.
  meter.Erase();
  meter.WhileErased([this] { written.emplace_back("report"); });
  EXPECT_EQ(written, std::vector<std::string>{"report"});
  meter.SlotOfThisThread().Publish(1);
  TickAt(1000);
  meter.WhileErased([this] { written.emplace_back("report"); });
  meter.Erase();  // already off the terminal
  ASSERT_EQ(written.size(), 4U);
  EXPECT_EQ(written[2], "\r\x1b[K");
  EXPECT_EQ(written[3], "report");
}

TEST_F(ProgressMeterTest, AddsEveryThreadsSearchesEndedAndRunning) {
  CandidateSlot& mine = meter.SlotOfThisThread();
  mine.Publish(5);
  // Publish replaces the running search's count. Ending the search keeps its 5, so the next
  // Publish adds 2 to it, for 7 from this thread.
  mine.EndSearch();
  mine.Publish(2);
  // Joined before the line is read, so the total must still hold the count of a thread that is
  // gone: 2^64 + 7.
  std::thread([this] {
    CandidateSlot& theirs = meter.SlotOfThisThread();
    theirs.Publish(kTwoPow64);
    theirs.EndSearch();
  }).join();
  EXPECT_EQ(&meter.SlotOfThisThread(), &mine);
  now = milliseconds(1000);
  EXPECT_EQ(meter.Line(), "18446744073709551623 perfect square sums, 1.84e+19/s");
}

// Counts on either side of 2^64 differ in both words: a reader that paired
// one count's low word with the other's high word would see 0 or 2^65 - 1.
TEST(CandidateSlot, IsNeverReadHalfWritten) {
  CandidateSlot slot;
  std::atomic<bool> writing{true};
  std::thread writer([&] {
    for (int k = 0; k < 2'000'000; ++k) slot.Publish(k % 2 == 0 ? kTwoPow64 - 1 : kTwoPow64);
    writing = false;
  });
  long long torn = 0;
  // The body runs before the flag is tested, so at least one read happens even if the writer has
  // already finished.
  do {
    const UInt128 total = slot.Total();
    if (total != 0 && total != kTwoPow64 - 1 && total != kTwoPow64) ++torn;
  } while (writing);
  // The writer uses the slot and the flag by reference, and destroying a thread not yet joined
  // would terminate the program.
  writer.join();
  EXPECT_EQ(torn, 0);
}

TEST_F(ProgressMeterTest, IsCutOneColumnShortOfTheTerminalsWidth) {
  meter.SlotOfThisThread().Publish(1234567);
  // Twelve columns leave room for 11 characters: seven digits, a space and "per".
  columns = 12;
  TickAt(1000);
  columns = 0;  // no width: the whole line
  TickAt(1100);
  ASSERT_EQ(written.size(), 2U);
  EXPECT_EQ(written[0], "\r1234567 per\x1b[K");
  EXPECT_EQ(written[1], "\r1234567 perfect square sums, 1122334/s\x1b[K");
}

// Typed numbers: the program waits for someone at the keyboard with every
// number answered.
TEST_F(ProgressMeterTest, AWaitWithEveryNumberReportedTakesTheLineOffAndIsNotCounted) {
  meter.LineRead();
  meter.LineRead();
  meter.ReportDone();
  meter.SlotOfThisThread().Publish(3000);
  TickAt(1000);
  ASSERT_EQ(written.size(), 1U);
  // One of two numbers is answered, so this wait does not yet make the meter idle; the last
  // ReportDone does, at 1500.
  meter.InputWaitStarted();  // a number is still being worked on
  TickAt(1100);
  ASSERT_EQ(written.size(), 2U) << "waiting while work goes on keeps the line";
  now = milliseconds(1500);
  meter.ReportDone();  // the last one: now idle
  ASSERT_EQ(written.size(), 3U);
  EXPECT_EQ(written[2], "\r\x1b[K");
  for (const int at : {1600, 2000, 9000}) TickAt(at);
  EXPECT_EQ(written.size(), 3U) << written.back();
  now = milliseconds(11500);  // ten seconds idle
  meter.InputWaitEnded();
  TickAt(12000);
  EXPECT_EQ(written.size(), 3U) << "a new stretch of work shows nothing for a second";
  now = milliseconds(12500);
  // 1.5 s idle-free before the wait, 1 s after it.
  EXPECT_EQ(meter.Line(), "2 of 2 numbers, 0.8/s; 3000 perfect square sums, 1200/s");
  // The new stretch began at 11500, so it is 1.1 s old here and the line may return.
  TickAt(12600);
  ASSERT_EQ(written.size(), 4U);
}

TEST_F(ProgressMeterTest, AShortWaitKeepsTheStretchOfWorkAndIsNotCounted) {
  meter.SlotOfThisThread().Publish(10);
  TickAt(300);
  // No number is outstanding, so the meter is idle from 300 to 700, and those 0.4 s are left out
  // of the rate.
  meter.InputWaitStarted();
  now = milliseconds(700);
  meter.InputWaitEnded();
  TickAt(900);
  EXPECT_TRUE(written.empty());
  // The second before the first draw still runs from 0. Had the short wait begun a new stretch at
  // 700, nothing would show before 1700.
  TickAt(1000);
  ASSERT_EQ(written.size(), 1U);
  // 10 in the 0.6 s worked.
  EXPECT_EQ(written[0], "\r10 perfect square sums, 17/s\x1b[K");
}

}  // namespace
}  // namespace quorbel::testing
