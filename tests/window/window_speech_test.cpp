// What a screen reader hears from the window beyond its controls' names:
// announcements of results, hints and the Update/Stop toggle, report rows as
// they get the focus, empty boxes by name, and live boxes told of their
// changes no more than about ten times a second.
#include <QAccessibleTextUpdateEvent>
#include <chrono>
#include <map>

#include "screen_reader_on.h"
#include "window_fixture.h"

namespace quorbel {
namespace {

struct FocusHeard {
  QObject* object;
  QString name;  // of the row, for a list's row
};

class SpeechHeard : protected ScreenReaderOn {
 protected:
  QStringList announced;
  std::vector<FocusHeard> focused;
  std::map<QObject*, int> textChangesPassed;
  std::map<QObject*, QString> lastTextTold;
  std::map<QObject*, int> caretMovesPassed;

 private:
  void Heard(QAccessibleEvent* event) override {
    QAccessibleInterface* spoken = event->accessibleInterface();
    if (spoken == nullptr) {
      return;
    }
    switch (event->type()) {
      case QAccessible::ObjectShow:
        if (spoken->role() == QAccessible::Notification) {
          announced << spoken->text(QAccessible::Name);
        }
        break;
      case QAccessible::Focus: focused.push_back({event->object(), spoken->text(QAccessible::Name)}); break;
      case QAccessible::TextUpdated:
        if (Passed(event)) {
          ++textChangesPassed[event->object()];
          lastTextTold[event->object()] = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        }
        break;
      case QAccessible::TextInserted:
      case QAccessible::TextRemoved:
        if (Passed(event)) {
          ++textChangesPassed[event->object()];
        }
        break;
      case QAccessible::TextCaretMoved:
        if (Passed(event)) {
          ++caretMovesPassed[event->object()];
        }
        break;
      default: break;
    }
  }
};

class WindowSpeechTest : protected SpeechHeard, public WindowTest {
 protected:
  void PressCtrlWith(Qt::Key key) {
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control);
    QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
  }
};

TEST_F(WindowSpeechTest, AfterARunItsResultIsAnnouncedWhileTheFocusGoesToNewNumber) {
  const struct {
    const char* number;
    const char* result;
  } cases[] = {{"91", "Factors 13 * 7"},
               {"97", "Prime: 1 * 97"},
               {"144", "Perfect Square: 12 * 12"},
               {"225", "Perfect Square: 15 * 15"}};
  for (const auto& c : cases) {
    announced.clear();
    Box("txN").setText(c.number);
    Box("txN").setFocus();
    QTest::keyClick(&Box("txN"), Qt::Key_Return);
    EXPECT_EQ(announced, QStringList{c.result}) << c.number;
    EXPECT_EQ(QApplication::focusWidget(), &Button("Command2")) << c.number;
  }
  announced.clear();
  Factor("abc");
  EXPECT_TRUE(announced.isEmpty()) << "refused text is refused without a word";
}

TEST_F(WindowSpeechTest, TheUpdateStopToggleAndTheHintsAreAnnounced) {
  EXPECT_EQ(announced, QStringList{"For advanced Settings: Press Ctrl + -->"}) << "at start-up";
  announced.clear();
  QTest::mouseClick(&Button("Command3"), Qt::LeftButton);
  QTest::mouseClick(&Button("Command3"), Qt::LeftButton);
  EXPECT_EQ(announced, (QStringList{"Stop", "Update"}));

  announced.clear();
  PressCtrlWith(Qt::Key_Right);
  EXPECT_EQ(announced, QStringList{"To close advanced settings: Press Ctrl + <-- "});
  announced.clear();
  PressCtrlWith(Qt::Key_Left);
  EXPECT_TRUE(announced.isEmpty()) << "closing writes no hint";
}

TEST_F(WindowSpeechTest, TheEscHintIsAnnouncedOnceARunLastsASecond) {
  factorSource.known = false;
  announced.clear();
  Factor("91");
  EXPECT_TRUE(announced.filter("Esc").isEmpty()) << "a short run";

  // The run ends only once the hint has been heard, however late a loaded
  // machine lets the window's timer fire; early it may never be.
  const auto start = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration heardAfter{};
  auto* poll = new QTimer(&form);
  QObject::connect(poll, &QTimer::timeout, &form, [&] {
    if (!announced.filter("Esc").isEmpty()) {
      heardAfter = std::chrono::steady_clock::now() - start;
      form.State().bCancel = true;
      poll->stop();
    }
  });
  poll->start(0);
  Factor(kEndlessWalk);
  EXPECT_EQ(announced.filter("Esc"), QStringList{"Evaluating...  Press Esc to stop"});
  EXPECT_GE(heardAfter, std::chrono::seconds(1));
}

TEST_F(WindowSpeechTest, AReportRowIsReadAsTheListGetsTheFocusAndAsTheRowMoves) {
  Factor("97");  // "Prime: 1 * 97" and a blank line
  Button("Command1").setFocus();
  focused.clear();
  QTest::keyClick(&Button("Command1"), Qt::Key_Tab);
  auto& list = Get<QListWidget>("List1");
  ASSERT_EQ(QApplication::focusWidget(), &list);
  QTest::qWait(0);
  ASSERT_FALSE(focused.empty());
  EXPECT_EQ(focused.back().object, &list);
  EXPECT_EQ(focused.back().name, "Prime: 1 * 97") << "the current row, last";
  EXPECT_TRUE(list.selectedItems().isEmpty()) << "made current, not selected";

  QTest::keyClick(&list, Qt::Key_Down);
  EXPECT_EQ(focused.back().name, "blank");
  EXPECT_EQ(list.currentItem()->text(), "") << "shown as it is";

  focused.clear();
  Button("Command1").setFocus();
  QTest::keyClick(&Button("Command1"), Qt::Key_Tab);
  QTest::qWait(0);
  ASSERT_FALSE(focused.empty());
  EXPECT_EQ(focused.back().name, "blank") << "the row that was current";
}

TEST_F(WindowSpeechTest, AnEmptyBoxIsNamedNotReadAtItsCaretWhenItGetsTheFocus) {
  for (const char* name : {"txFactors", "txN", "lbSqr"}) {
    Box(name).setText("");
    focused.clear();
    caretMovesPassed.clear();
    Box(name).setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), &Box(name));
    ASSERT_FALSE(focused.empty()) << name;
    EXPECT_EQ(focused.back().object, &Box(name)) << name;
    EXPECT_EQ(caretMovesPassed[&Box(name)], 0) << name;
  }
}

TEST_F(WindowSpeechTest, LiveBoxesAreToldOfChangesAtMostAboutTenTimesASecond) {
  // The boxes change at every event turn, which comes at most once a
  // millisecond: 500 turns take half a second or more on any machine, and a
  // box told of every change would be told some 500 times.
  constexpr int kTurns = 500;
  factorSource.known = false;
  QTest::mouseClick(&Button("Command3"), Qt::LeftButton);
  QLabel& strip = Get<QLabel>("lbProgress");
  strip.setToolTip(QString());
  QStringList shown;
  int turns = 0;
  auto* poll = new QTimer(&form);
  QObject::connect(poll, &QTimer::timeout, &form, [&] {
    if (strip.toolTip().isEmpty()) return;
    if (turns++ == 0 || turns == kTurns) shown << Box("lbSqr").text();
    if (turns == kTurns) {
      form.State().bCancel = true;
      poll->stop();
    }
  });
  poll->start(0);
  const auto start = std::chrono::steady_clock::now();
  Factor(kEndlessWalk);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  ASSERT_EQ(shown.size(), 2);
  EXPECT_NE(shown[0], shown[1]) << "the boxes move on";
  // One telling each time the 100 ms timer fires (a coarse timer may fire
  // 5 % early) and one as the run ends.
  const double mostTold = seconds / 0.095 + 2;
  for (const char* name : {"lbDiff", "lbSqr", "lbPsq"}) {
    QObject* box = &Box(name);
    EXPECT_GT(textChangesPassed[box], 0) << name;
    EXPECT_LE(textChangesPassed[box], mostTold) << name << " over " << seconds << " s";
    EXPECT_EQ(lastTextTold[box], Box(name).text()) << name << ": the final value is told";
  }
}

}  // namespace
}  // namespace quorbel
