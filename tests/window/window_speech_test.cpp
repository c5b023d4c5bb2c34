// What a screen reader hears from the window beyond its controls' names:
// announcements of outcomes, new numbers, hints, the panel, copies and the
// Update/Stop toggle, none while a message box is up; report rows as they
// get the focus, empty boxes by name, and live boxes told of their changes
// no more than about ten times a second.
#include <QAccessibleTextUpdateEvent>
#include <chrono>
#include <map>

#include "screen_reader_on.h"
#include "window_fixture.h"

namespace quorbel {
namespace {

// Listens to the accessibility events that the window sends and checks what a screen reader would
// say. Heard sorts the events into records: announcements, focus moves, and text and caret changes
// for each object. WindowSpeechTest joins these records to the window fixture. Its tests usually
// clear a record, act on the window and compare what was added, so a missing clear lets earlier
// speech into the result.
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
  std::map<QObject*, int> selectionChanges;
  std::vector<std::pair<QAccessible::Event, QObject*>> focusAndSelection;  // in the order told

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
      case QAccessible::Focus:
        focused.push_back({event->object(), spoken->text(QAccessible::Name)});
        focusAndSelection.emplace_back(event->type(), event->object());
        break;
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
      case QAccessible::TextSelectionChanged:
        ++selectionChanges[event->object()];
        focusAndSelection.emplace_back(event->type(), event->object());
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
  static QString Described(QWidget& control) {
    return QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Description);
  }
  void PressCtrlWith(Qt::Key key) {
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control);
    QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
  }
};

// A notification cuts off whatever is being said, the button's name too:
// the outcome is read with the button, after its name, as the focus moves
// there.
TEST_F(WindowSpeechTest, AfterARunItsOutcomeIsReadWithNewNumberAsTheFocusMovesThere) {
  const QString pasted(200, u'x');
  const struct {
    QString number;
    QString told;
  } cases[] = {{"91", "Factors 13 * 7"},
               {"97", "Prime: 1 * 97"},
               {"144", "Perfect Square: 12 * 12. To factor the root, press Tab to reach Factor, then Enter"},
               {"169", "Perfect Square: 13 * 13"},
               {"1209",
                "Factors 93 * 13. Some factors are nonprimes. Double-click a factor to test it, or choose Factor "
                "from the factor box's menu, Shift plus F10"},
               {"abc", "Not a whole number: abc"},
               {"12 34", "Not a whole number: 12 34"},
               {"2.5", "Not a whole number: 2.5"},
               {pasted, "Not a whole number: " + pasted.left(60) + QChar(0x2026)},
               {"", "The number box is empty"},
               {"   ", "The number box is empty"}};
  for (const auto& c : cases) {
    Box("txN").setText(c.number);
    Box("txN").setFocus();
    announced.clear();
    focused.clear();
    QTest::keyClick(&Box("txN"), Qt::Key_Return);
    EXPECT_TRUE(announced.isEmpty()) << c.number.toStdString() << ": " << announced.join(" | ").toStdString();
    ASSERT_EQ(QApplication::focusWidget(), &Button("Command2")) << c.number.toStdString();
    ASSERT_FALSE(focused.empty());
    EXPECT_EQ(focused.back().object, &Button("Command2")) << c.number.toStdString();
    EXPECT_EQ(Described(Button("Command2")), c.told) << c.number.toStdString();
  }
  // Heard once: the next key, or the focus moving on, takes it off.
  QTest::keyClick(&Button("Command2"), Qt::Key_Shift);
  EXPECT_EQ(Described(Button("Command2")), "");
  Factor("91");
  ASSERT_FALSE(Described(Button("Command2")).isEmpty());
  Box("txN").setFocus();
  EXPECT_EQ(Described(Button("Command2")), "");
}

// 1209 gives "93 * 13"; 93 is 3 * 31 and 13 is prime, whose test leaves the
// flag set that stops the next run at its first divisor.
TEST_F(WindowSpeechTest, AFactorTestSaysWhichFactorItFactoredAndAFlagLeftSetIsSaid) {
  Factor("1209");
  ASSERT_EQ(Box("txFactors").text(), "93 * 13");
  announced.clear();
  DoubleClickFactorAt(0);
  EXPECT_EQ(announced, QStringList{"Factors of 93: 3 * 31"});

  Factor("1209");
  DoubleClickFactorAt(5);
  ASSERT_TRUE(form.State().bTestFactor);
  Factor("1001");
  const QString told = Described(Button("Command2"));
  EXPECT_TRUE(told.startsWith("Factors 7 * 143. Some factors are nonprimes")) << told.toStdString();
  EXPECT_TRUE(
      told.endsWith("Stopped at the first divisor, as every run does after a factor test until one ends on a nonprime"))
      << told.toStdString();

  Factor("91");
  EXPECT_EQ(Described(Button("Command2")), "Factors 13 * 7") << "the flag is not said when it played no part";
}

TEST_F(WindowSpeechTest, NothingIsAnnouncedWhileAMessageBoxIsUpNorAfterIt) {
  QStringList heardDuringBox;
  form.SetMessageBox([&](const QString& text) {
    messages.push_back(text);
    // Past the time at which the Esc hint of a running search is told.
    QTest::qWait(1500);
    QTest::mouseClick(&Button("Command3"), Qt::LeftButton);
    heardDuringBox = announced;
  });
  for (const char* number : {"1234567890123456789012345678", "-15", "1.6e28"}) {
    announced.clear();
    messages.clear();
    Factor(number);
    EXPECT_EQ(messages.size(), 1) << number;
    EXPECT_TRUE(heardDuringBox.isEmpty()) << number << ": " << heardDuringBox.join(" | ").toStdString();
    EXPECT_TRUE(announced.isEmpty()) << number << ": the box told it";
  }
}

TEST_F(WindowSpeechTest, NewNumberSaysTheNumberItMadeWithFactorAsTheFocusMovesThere) {
  announced.clear();
  Box("txN").setFocus();
  // An access key clicks its button from a timer of the toolkit's.
  const QString before = Box("txN").text();
  QTest::keyClick(&Box("txN"), Qt::Key_NumberSign, Qt::AltModifier);
  ProcessEventsUntil([&] { return Box("txN").text() != before; });
  ASSERT_EQ(QApplication::focusWidget(), &Button("Command1"));
  EXPECT_EQ(Described(Button("Command1")), "New number " + Box("txN").text());
  EXPECT_TRUE(announced.isEmpty()) << announced.join(" | ").toStdString();

  Button("Command2").setFocus();
  QTest::keyPress(&Button("Command2"), Qt::Key_Shift);
  QTest::keyClick(&Button("Command2"), Qt::Key_Space, Qt::ShiftModifier);
  QTest::keyRelease(&Button("Command2"), Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_EQ(Described(Button("Command1")), "New number " + Box("txN").text());
  EXPECT_EQ(Box("txN").text().back().digitValue() % 2, 0) << "Shift makes an even number";

  // Ctrl+Enter factors a fresh number: it is said before the outcome.
  Box("txN").setText("91");
  Box("txN").setFocus();
  PressCtrlWith(Qt::Key_Return);
  ASSERT_NE(Box("txN").text(), "91");
  const QString told = Described(Button("Command2"));
  const QString made = "New number " + Box("txN").text() + ". ";
  EXPECT_TRUE(told.startsWith(made)) << told.toStdString();
  EXPECT_GT(told.size(), made.size()) << "and the outcome";
}

TEST_F(WindowSpeechTest, TheLiveDisplaySwitchSaysWhatChangedAndHowToUndoIt) {
  Box("txN").setFocus();
  QTest::keyClick(&Box("txN"), Qt::Key_U, Qt::AltModifier);
  ProcessEventsUntil([&] { return form.State().bLiveUpdate; });
  QTest::keyClick(&Box("txN"), Qt::Key_S, Qt::AltModifier);
  ProcessEventsUntil([&] { return !form.State().bLiveUpdate; });
  EXPECT_EQ(announced,
            (QStringList{"Live display on. Alt plus S turns it off", "Live display off. Alt plus U turns it on"}));
}

TEST_F(WindowSpeechTest, ThePanelIsAnnouncedAsItOpensAndCloses) {
  Box("txN").setFocus();
  // The second Ctrl+Right is a word move in the box only; the panel is open.
  const struct {
    Qt::Key arrow;
    QStringList told;
  } presses[] = {{Qt::Key_Right, {"To close advanced settings: Press Control plus Left arrow"}},
                 {Qt::Key_Right, {}},
                 {Qt::Key_Left, {"Advanced settings closed"}},
                 {Qt::Key_Left, {}}};
  int press = 0;
  for (const auto& p : presses) {
    announced.clear();
    PressCtrlWith(p.arrow);
    QCoreApplication::processEvents();
    EXPECT_EQ(announced, p.told) << "press " << press++;
  }
}

// Ctrl+Left is a word move in the centre box as well as the close: the
// focus must not stay in a box no one can see.
TEST_F(WindowSpeechTest, ClosingThePanelAroundTheFocusMovesItToTheNumberBoxAndSaysSo) {
  QLineEdit& center = Box("txCenter");
  center.setFocus();
  PressCtrlWith(Qt::Key_Right);
  center.end(false);
  PressCtrlWith(Qt::Key_Left);
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), &Box("txN"));
  EXPECT_EQ(Described(Box("txN")), "Advanced settings closed");
  EXPECT_LT(center.cursorPosition(), center.text().size()) << "the word move was made too";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_9);
  EXPECT_EQ(center.text(), "1.76");
}

// The closed panel's controls stay in the Tab order, hidden past the edge.
TEST_F(WindowSpeechTest, AControlOfTheClosedPanelSaysWhereItIsAsItGetsTheFocus) {
  const QString note = "In the closed advanced settings. Press Control plus Right arrow to open them";
  for (const char* name : {"txCenter", "lbSqr"}) {
    Box(name).setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Described(Box(name)), note) << name;
  }
  Button("Command3").setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Described(Button("Command3")), note);
  EXPECT_EQ(Described(Box("lbSqr")), "") << "taken off as the focus moved on";

  PressCtrlWith(Qt::Key_Right);
  Box("txCenter").setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Described(Box("txCenter")), "") << "the panel is open";
}

TEST_F(WindowSpeechTest, AnArrowChoiceOfTheSearchModeIsSaidWithTheCentreBox) {
  PressCtrlWith(Qt::Key_Right);
  auto& square = Get<QRadioButton>("optSqr");
  square.setFocus();
  QTest::keyClick(&square, Qt::Key_Down);
  ASSERT_TRUE(Get<QRadioButton>("optPer").isChecked());
  ASSERT_EQ(QApplication::focusWidget(), &Box("txCenter"));
  EXPECT_EQ(Described(Box("txCenter")), "Percentage of N chosen");

  auto& percent = Get<QRadioButton>("optPer");
  percent.setFocus();
  QTest::keyClick(&percent, Qt::Key_Up);
  ASSERT_TRUE(square.isChecked());
  EXPECT_EQ(Described(Box("txCenter")), "Times the square root of N chosen");
}

// Read after the window's title and the focused box, not announced over them.
TEST_F(WindowSpeechTest, TheStartUpHintIsReadWithTheNumberBoxUntilAKeyIsPressed) {
  EXPECT_TRUE(announced.isEmpty()) << announced.join(" | ").toStdString();
  ASSERT_EQ(QApplication::focusWidget(), &Box("txN"));
  const QString digits = Box("txN").toolTip().trimmed();
  ASSERT_TRUE(digits.endsWith(" digits")) << digits.toStdString();
  EXPECT_EQ(Described(Box("txN")), digits + ". For advanced Settings: Press Control plus Right arrow");

  QTest::keyClick(&Box("txN"), Qt::Key_End);
  EXPECT_EQ(Described(Box("txN")), Box("txN").toolTip()) << "the tool tip again";
}

TEST_F(WindowSpeechTest, TheStartUpHintEndsAsTheFocusMovesOn) {
  Button("Command2").setFocus(Qt::MouseFocusReason);
  Box("txN").setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(Described(Box("txN")), Box("txN").toolTip());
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
  EXPECT_EQ(announced.filter("Esc"), QStringList{"Evaluating... Press Esc to stop"});
  EXPECT_GE(heardAfter, std::chrono::seconds(1));
}

TEST_F(WindowSpeechTest, EscSaysTheSearchStoppedWithTheCandidateCount) {
  factorSource.known = false;
  WhenSearching([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
  announced.clear();
  Factor(kEndlessWalk);
  const QString count = Get<QLabel>("lbProgress").toolTip();
  ASSERT_TRUE(count.endsWith(" perfect square sums")) << count.toStdString();
  EXPECT_EQ(Described(Button("Command2")), "Search stopped after" + count);
}

TEST_F(WindowSpeechTest, CopyingFromTheReportSaysHowManyLinesItTook) {
  Factor("91");
  auto& list = Get<QListWidget>("List1");
  ASSERT_GE(list.count(), 3);
  list.setFocus();
  const struct {
    int selected;  // the first lines, or every line for -1
    QString told;
  } cases[] = {{0, "Nothing selected to copy"},
               {1, "Copied 1 line"},
               {2, "Copied 2 lines"},
               {-1, QStringLiteral("Copied %1 lines").arg(list.count())}};
  for (const auto& c : cases) {
    list.clearSelection();
    if (c.selected < 0) {
      QTest::keyClick(&list, Qt::Key_A, Qt::ControlModifier);
    }
    for (int row = 0; row < c.selected; ++row) {
      list.item(row)->setSelected(true);
    }
    announced.clear();
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(announced, QStringList{c.told}) << c.selected;
  }
}

TEST_F(WindowSpeechTest, AReportRowIsReadAsTheListGetsTheFocusAndAsTheRowMoves) {
  Factor("97");  // "Prime: 1 * 97" and a blank line
  Button("Command1").setFocus();
  focused.clear();
  QTest::keyClick(&Button("Command1"), Qt::Key_Tab);
  auto& list = Get<QListWidget>("List1");
  ASSERT_EQ(QApplication::focusWidget(), &list);
  // Lets events queued by the focus change arrive, since the row may be told after the list
  // itself.
  QTest::qWait(0);
  ASSERT_FALSE(focused.empty());
  EXPECT_EQ(focused.back().object, &list);
  EXPECT_EQ(focused.back().name, "Prime: 1 * 97") << "the current row, last";
  EXPECT_TRUE(list.selectedItems().isEmpty()) << "made current, not selected";

  QTest::keyClick(&list, Qt::Key_Down);
  // An empty row is spoken as "blank", while its text stays empty, as the next check shows.
  EXPECT_EQ(focused.back().name, "blank");
  EXPECT_EQ(list.currentItem()->text(), "") << "shown as it is";

  // The second visit must return to the row left behind, not start again at the first.
  focused.clear();
  Button("Command1").setFocus();
  QTest::keyClick(&Button("Command1"), Qt::Key_Tab);
  QTest::qWait(0);
  ASSERT_FALSE(focused.empty());
  EXPECT_EQ(focused.back().name, "blank") << "the row that was current";
}

TEST_F(WindowSpeechTest, AnEmptyBoxIsNamedNotReadAtItsCaretWhenItGetsTheFocus) {
  // txN has the focus at start-up, and focusing it again would send no event. Starting with
  // txFactors makes each step a real change.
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

// The number and factor boxes put the caret at the end as the focus comes:
// a selection made by Tab and dropped again was said as "unselected".
TEST_F(WindowSpeechTest, TabIntoABoxThatPutsTheCaretAtTheEndSelectsNothing) {
  Factor("91");
  const struct {
    const char* from;
    Qt::Key key;
    const char* to;
  } moves[] = {{"Command2", Qt::Key_Backtab, "txN"}, {"List1", Qt::Key_Tab, "txFactors"}};
  for (const auto& m : moves) {
    QWidget& from = Get<QWidget>(m.from);
    from.setFocus();
    selectionChanges.clear();
    caretMovesPassed.clear();
    QTest::keyClick(&from, m.key);
    QLineEdit& box = Box(m.to);
    ASSERT_EQ(QApplication::focusWidget(), &box) << m.to;
    EXPECT_FALSE(box.hasSelectedText()) << m.to;
    EXPECT_EQ(box.cursorPosition(), box.text().size()) << m.to;
    EXPECT_EQ(selectionChanges[&box], 0) << m.to;
    EXPECT_EQ(caretMovesPassed[&box], 0) << m.to;
  }
}

// A box whose text is selected drops the selection as the focus leaves; told
// before the new focus, it was said as "text unselected".
TEST_F(WindowSpeechTest, ABoxLeftDropsItsSelectionOnlyOnceTheNewFocusIsTold) {
  PressCtrlWith(Qt::Key_Right);
  QLineEdit& center = Box("txCenter");
  center.setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(center.hasSelectedText());
  focusAndSelection.clear();
  QTest::keyClick(&center, Qt::Key_Backtab);
  ProcessEventsUntil([&] { return !center.hasSelectedText(); });
  ASSERT_FALSE(focusAndSelection.empty());
  EXPECT_EQ(focusAndSelection.front().first, QAccessible::Focus);
  EXPECT_NE(focusAndSelection.front().second, &center);
}

// A tool that asks which object has the focus must not find a report row
// once the focus has left the list.
TEST_F(WindowSpeechTest, TheCurrentReportRowIsFocusedOnlyWhileTheListIs) {
  Factor("91");
  auto& list = Get<QListWidget>("List1");
  list.setFocus();
  QTest::qWait(0);
  QTest::keyClick(&list, Qt::Key_Down);
  QAccessibleInterface* spokenList = QAccessible::queryAccessibleInterface(&list);
  const int row = list.currentRow();
  ASSERT_EQ(row, 1);
  auto focusedRows = [&] {
    int rows = 0;
    for (int child = 0; child < spokenList->childCount(); ++child) {
      rows += spokenList->child(child)->state().focused ? 1 : 0;
    }
    return rows;
  };
  EXPECT_TRUE(spokenList->child(row)->state().focused);
  Box("txN").setFocus();
  EXPECT_EQ(focusedRows(), 0);
  list.setFocus();
  EXPECT_EQ(list.currentRow(), row) << "the row it had";
  EXPECT_TRUE(spokenList->child(row)->state().focused);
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
