// The pace of what a screen reader is told from the live boxes and of the
// announcements beside them, on a clock of the test's own: the box with the
// focus, whose every telling is spoken over what came before, is told only
// once its last value and any announcement have been said.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <chrono>
#include <vector>

#include "screen_reader_on.h"
#include "window/announcer.h"
#include "window/line_edit_accessible.h"
#include "window/speaking_time.h"
#include "window/speech.h"

namespace quorbel {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// One thing the reader was told, and when by the test's clock, not by real time.
struct Told {
  QObject* object;
  QString text;
  Clock::time_point at;
};

// The base ScreenReaderOn is built before the window member, so accessibility is already on when
// the widgets are made.
class LiveSpeechTest : protected ScreenReaderOn, public ::testing::Test {
 protected:
  LiveSpeechTest() {
    InstallLineEditAccessible();
    InstallAnnouncerAccessible();
    window.resize(200, 100);
    focused = new QLineEdit(&window);
    other = new QLineEdit(&window);
    other->move(0, 50);
    // The lambda reads now at each call, so moving that member forward is all it takes to let time
    // pass for the speech.
    speech = new Speech(window, [this] { return now; });
    window.show();
    window.activateWindow();
    focused->setFocus();
    // Focus arrives through events after the window is activated. The tests depend on which box
    // has it, so the constructor waits, and then forgets what was told on the way.
    while (!focused->hasFocus()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    told.clear();
  }

  // The display is written every 16 ms, each time with a new 14-digit value.
  void WriteFor(milliseconds span) {
    // The clock moves after each write and can overshoot: a span of 200 ms gives 13 writes, at 0
    // to 192 ms, and leaves now at 208. The counter runs on between calls, so no value comes
    // twice.
    for (const auto end = now + span; now < end; now += milliseconds(16)) {
      const QString value = QString::number(75585712935745LL + ++writes);
      speech->SetLiveText(*focused, value);
      speech->SetLiveText(*other, value);
    }
  }

  std::vector<Told> ToldOf(QObject* object) const {
    std::vector<Told> of;
    for (const Told& t : told) {
      if (t.object == object) of.push_back(t);
    }
    return of;
  }

  QWidget window;
  QLineEdit* focused = nullptr;
  QLineEdit* other = nullptr;
  Speech* speech = nullptr;
  Clock::time_point now = Clock::time_point() + std::chrono::hours(1);
  long long writes = 0;
  std::vector<Told> told;

 private:
  // Keeps two kinds of event: text updates that the bridge would pass on, and the showing of a
  // notification, which is how an announcement appears. Everything else is dropped.
  void Heard(QAccessibleEvent* event) override {
    QAccessibleInterface* spoken = event->accessibleInterface();
    if (spoken == nullptr) return;
    if (event->type() == QAccessible::TextUpdated && Passed(event)) {
      told.push_back({event->object(), static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted(), now});
    } else if (event->type() == QAccessible::ObjectShow && spoken->role() == QAccessible::Notification) {
      told.push_back({event->object(), spoken->text(QAccessible::Name), now});
    }
  }
};

TEST_F(LiveSpeechTest, TheFocusedBoxIsToldOnlyOnceItsLastValueHasBeenSaid) {
  WriteFor(std::chrono::seconds(10));
  const std::vector<Told> focusedTold = ToldOf(focused);
  ASSERT_GE(focusedTold.size(), 3);
  for (std::size_t i = 1; i < focusedTold.size(); ++i) {
    // The gap is measured against the earlier text, since that is the one still being spoken when
    // the next telling arrives.
    const auto gap = focusedTold[i].at - focusedTold[i - 1].at;
    EXPECT_GE(gap, SpeakingTime(focusedTold[i - 1].text)) << "telling " << i;
    EXPECT_GE(gap, std::chrono::seconds(1)) << "telling " << i;
  }
  // A box without the focus is not spoken, and is told ten times a second.
  const std::vector<Told> otherTold = ToldOf(other);
  // Writes fall on multiples of 16 ms, so the first one at least 100 ms after a telling comes at
  // 112 ms. Ten seconds thus hold at most 90 tellings, and 80 leaves some room.
  EXPECT_GE(otherTold.size(), 80);
  for (std::size_t i = 1; i < otherTold.size(); ++i) {
    EXPECT_GE(otherTold[i].at - otherTold[i - 1].at, milliseconds(100)) << "telling " << i;
  }

  // The clock stands still here, so the last values have to be told at once, without waiting for
  // the earlier one to be said.
  speech->RunEnded();
  EXPECT_EQ(ToldOf(focused).back().text, focused->text()) << "the last value is told as the run ends";
  EXPECT_EQ(ToldOf(other).back().text, other->text());
}

TEST_F(LiveSpeechTest, AnAnnouncementWaitsForTheFocusedValueAndTheValueForTheAnnouncement) {
  WriteFor(milliseconds(200));
  // The first value is told at once and is still being said after 200 ms, so the announcement
  // below falls in the middle of it.
  ASSERT_EQ(ToldOf(focused).size(), 1);
  const Told value = ToldOf(focused).front();
  const QString notice = "Evaluating... Press Esc to stop";
  speech->Announce(notice);
  EXPECT_TRUE(ToldOf(window.findChild<Announcer*>()).empty()) << "not over the value being said";

  WriteFor(std::chrono::seconds(10));
  std::vector<Told> order;
  // Without the unfocused box, whose tellings are not spoken, the order has to be value, notice,
  // value.
  for (const Told& t : told) {
    if (t.object != other) order.push_back(t);
  }
  ASSERT_GE(order.size(), 3);
  EXPECT_EQ(order[1].text, notice);
  EXPECT_GE(order[1].at - value.at, SpeakingTime(value.text));
  EXPECT_EQ(order[2].object, focused);
  EXPECT_GE(order[2].at - order[1].at, SpeakingTime(notice)) << "the notice is heard whole";
}

TEST_F(LiveSpeechTest, NothingIsSaidWhileHeldNorWaitsToBeSaidAfter) {
  WriteFor(milliseconds(200));
  // This announcement is still waiting for the focused value when the hold begins, and the next
  // one is made during the hold. Both have to be dropped: the five seconds written afterwards
  // would give them time to come out.
  speech->Announce("Evaluating... Press Esc to stop");
  speech->Hold(true);
  speech->Announce("Live display on. Alt plus S turns it off");
  speech->Hold(false);
  WriteFor(std::chrono::seconds(5));
  EXPECT_TRUE(ToldOf(window.findChild<Announcer*>()).empty());
}

}  // namespace
}  // namespace quorbel
