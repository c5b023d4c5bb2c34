// Key preview, Enter as the default button, the settings panel keys, and the
// run controls that act without a run.
#include "window_fixture.h"

namespace quorbel {
namespace {

// One key event with the modifiers given, and no separate modifier key
// presses around it (QTest::keyClick adds those).
void SendKey(QWidget& target, bool press, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // The empty text makes the event type nothing, and the last argument says it is no auto-repeat.
  // Press and release are sent apart, so a test can look at the window between them.
  QTest::simulateEvent(&target, press, key, modifiers, QString(), false);
}

TEST_F(WindowTest, EnterInTheNumberBoxFactorsIt) {
  Box("txN").setText("91");
  QTest::keyClick(&Box("txN"), Qt::Key_Return);
  EXPECT_TRUE(ReportLines().contains("Composite: 91"));
  EXPECT_EQ(Box("txFactors").text(), "13 * 7");
  // The run moves the focus on from the number box to the New # button.
  EXPECT_EQ(QApplication::focusWidget(), &Button("Command2"));
}

TEST_F(WindowTest, EnterOnAFocusedButtonClicksThatButtonOnly) {
  Box("txN").setText("91");
  // With the focus on Command2, Enter goes to that button and not to Command1, which takes it when
  // the number box has the focus.
  Button("Command2").setFocus();
  QTest::keyClick(&Button("Command2"), Qt::Key_Enter);
  EXPECT_NE(Box("txN").text(), "91") << "New # gives a new number";
  EXPECT_TRUE(ReportLines().isEmpty()) << "Factor did not run";
  EXPECT_EQ(QApplication::focusWidget(), &Button("Command1"));
}

TEST_F(WindowTest, CtrlWithTheArrowsOpensAndClosesThePanel) {
  QLineEdit& number = Box("txN");
  const int narrow = form.width();
  // The press of Ctrl sets bCtrl, and the arrow that follows is judged by that flag, not just by
  // the modifier it carries.
  QTest::keyPress(&number, Qt::Key_Control);
  SendKey(number, true, Qt::Key_Right, Qt::ControlModifier);
  SendKey(number, false, Qt::Key_Right, Qt::ControlModifier);
  const int wide = form.width();
  // Px rounds twips to pixels: at 96 dpi, 8595 twips are (8595 * 96 + 720) / 1440 = 573 pixels.
  // The width is that of the window with its frame.
  EXPECT_EQ(form.frameGeometry().width(), Px(8595));
  EXPECT_GE(wide, Get<QWidget>("Frame3").geometry().right());
  EXPECT_EQ(Get<QLabel>("Label1").text(), "To close advanced settings:\nPress Ctrl + <-- ");

  // Ctrl is still down, but the release of Right has cleared bCtrl.
  SendKey(number, true, Qt::Key_Left, Qt::ControlModifier);
  // The arrow carries the Ctrl modifier, yet the panel stays open because the flag is clear.
  EXPECT_EQ(form.width(), wide);
  SendKey(number, false, Qt::Key_Left, Qt::ControlModifier);
  QTest::keyRelease(&number, Qt::Key_Control);

  // A new press of Ctrl sets the flag again, so the same Left key now closes the panel.
  QTest::keyPress(&number, Qt::Key_Control);
  SendKey(number, true, Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(form.width(), narrow);
  EXPECT_EQ(Get<QLabel>("Label1").text(), "To close advanced settings:\nPress Ctrl + <-- ");
}

TEST_F(WindowTest, ArrowsWithoutCtrlOnlyMoveTheCaret) {
  QLineEdit& number = Box("txN");
  const int width = form.width();
  // This needs a number of at least four characters in the box at the start, or the caret could
  // not go from 3 to 4.
  number.setCursorPosition(3);
  QTest::keyClick(&number, Qt::Key_Right);
  EXPECT_EQ(form.width(), width);
  EXPECT_EQ(number.cursorPosition(), 4);
}

TEST_F(WindowTest, KeysSetTheirFlagsAndStillReachTheFocusedBox) {
  QLineEdit& number = Box("txN");
  // The box starts with a number; emptied, it must hold exactly the "A" typed next.
  number.clear();
  QTest::keyClick(&number, 'A', Qt::ShiftModifier);
  // The click has already released both A and Shift, so bShift, unlike bCtrl, outlasts a release.
  EXPECT_TRUE(form.State().bShift);
  EXPECT_EQ(number.text(), "A");

  QTest::keyClick(&number, Qt::Key_Escape);
  EXPECT_TRUE(form.State().bCancel) << "Esc while idle";
  EXPECT_FALSE(form.State().bCtrl);
  QTest::keyPress(&number, Qt::Key_Control);
  EXPECT_TRUE(form.State().bCtrl);
  // A was not pressed here: the lone release shows that bCtrl falls with a key other than Ctrl,
  // while bShift and bCancel stay.
  QTest::keyRelease(&number, Qt::Key_A);
  EXPECT_FALSE(form.State().bCtrl) << "any release clears it";
  EXPECT_TRUE(form.State().bShift);
  EXPECT_TRUE(form.State().bCancel);
}

TEST_F(WindowTest, UpdateStopSwitchesTheLiveDisplayBackAndForth) {
  QPushButton& update = Button("Command3");
  const struct {
    bool live;
    const char* caption;
    const char* name;
  } afterClick[] = {{true, "&Stop", "Stop live display"},
                    {false, "&Update", "Update live display"},
                    {true, "&Stop", "Stop live display"}};
  // The caption names what the next click will do, not the present state: while the display is
  // live it reads "&Stop". Three clicks show that the switch goes on, off and on again.
  for (const auto& expected : afterClick) {
    QTest::mouseClick(&update, Qt::LeftButton);
    EXPECT_EQ(form.State().bLiveUpdate, expected.live);
    EXPECT_EQ(update.text(), expected.caption);
    EXPECT_EQ(update.accessibleName().toStdString(), expected.name);
  }
}

TEST_F(WindowTest, AccessKeysClickTheirButtons) {
  // An access key clicks its button once the press has been shown, from a
  // timer of the toolkit's: each step waits for events until it has come.
  QTest::keyClick(&Box("txN"), Qt::Key_U, Qt::AltModifier);
  ProcessEventsUntil([&] { return form.State().bLiveUpdate; });
  // Alt+S belongs to the same button as Alt+U, but only once its caption has become "&Stop", so
  // the wait above must come first.
  QTest::keyClick(&Box("txN"), Qt::Key_S, Qt::AltModifier);
  ProcessEventsUntil([&] { return !form.State().bLiveUpdate; });

  // With each draw fixed at 0.5 the new number is known in advance. It must differ from the number
  // at the start, since the wait below ends only when the text changes.
  random.DrawAlways(0.5f);
  const QString drawnAtStart = Box("txN").text();
  QTest::keyClick(&Box("txN"), Qt::Key_NumberSign, Qt::AltModifier);
  ProcessEventsUntil([&] { return Box("txN").text() != drawnAtStart; });
  EXPECT_EQ(Box("txN").text(), "49999999999999");
}

TEST_F(WindowTest, AnAltCombinationWithoutItsAccessKeyTypesNothing) {
  ASSERT_EQ(Button("Command3").text(), "&Update");
  for (const char* name : {"txN", "txCenter"}) {
    QLineEdit& box = Box(name);
    box.setText("91");
    box.setFocus();
    // While the caption is "&Update", S is no access key, so Alt+S must neither type an s nor
    // switch the display.
    for (Qt::Key key : {Qt::Key_S, Qt::Key_X, Qt::Key_5}) {
      QTest::keyClick(&box, key, Qt::AltModifier);
    }
    QTest::qWait(0);
    EXPECT_EQ(box.text(), "91") << name;
    QTest::keyClick(&box, Qt::Key_3);
    EXPECT_EQ(box.text(), "913") << name << ": keys without Alt still type";
  }
  EXPECT_FALSE(form.State().bLiveUpdate);
}

TEST_F(WindowTest, ChoosingAnOptionSelectsTheStartFactorForTyping) {
  auto& percent = Get<QRadioButton>("optPer");
  auto& square = Get<QRadioButton>("optSqr");
  for (QRadioButton* option : {&percent, &square}) {
    SCOPED_TRACE(option->objectName().toStdString());
    // The focus starts elsewhere, so finding it in txCenter afterwards is the work of the click.
    Box("txN").setFocus();
    QTest::mouseClick(option, Qt::LeftButton);
    EXPECT_TRUE(option->isChecked());
    EXPECT_NE(percent.isChecked(), square.isChecked());
    EXPECT_EQ(QApplication::focusWidget(), &Box("txCenter"));
    // The whole text is selected, so the first character typed replaces it.
    EXPECT_EQ(Box("txCenter").selectedText(), "1.76");
  }
}

TEST_F(WindowTest, AnArrowChoiceOfAnOptionIsAClick) {
  auto& percent = Get<QRadioButton>("optPer");
  auto& square = Get<QRadioButton>("optSqr");
  const struct {
    QRadioButton* from;
    Qt::Key key;
    QRadioButton* chosen;
  } cases[] = {{&square, Qt::Key_Down, &percent}, {&percent, Qt::Key_Up, &square}, {&percent, Qt::Key_Down, nullptr}};
  for (const auto& arrow : cases) {
    SCOPED_TRACE(arrow.from->objectName().toStdString() + " " + QKeySequence(arrow.key).toString().toStdString());
    arrow.from->setChecked(true);
    arrow.from->setFocus();
    // An earlier case leaves the text of txCenter selected; without this, that old selection could
    // pass for the work of the arrow key.
    Box("txCenter").deselect();
    QTest::keyClick(arrow.from, arrow.key);
    if (arrow.chosen == nullptr) {  // no button below: nothing is chosen, nothing moves
      EXPECT_TRUE(arrow.from->isChecked());
      EXPECT_EQ(QApplication::focusWidget(), arrow.from);
      EXPECT_FALSE(Box("txCenter").hasSelectedText());
      continue;
    }
    EXPECT_TRUE(arrow.chosen->isChecked());
    EXPECT_FALSE(arrow.from->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), &Box("txCenter"));
    EXPECT_EQ(Box("txCenter").selectedText(), "1.76");
  }
}

TEST_F(WindowTest, NumberBoxCountsItsTrimmedCharactersAndForgetsTheRoot) {
  const struct {
    const char* text;
    const char* toolTip;
  } cases[] = {
      {"", " 0 digits"}, {"12 34", " 5 digits"}, {"  91 ", " 2 digits"}, {"123456789012345678901234567", " 27 digits"}};
  for (const auto& typed : cases) {
    // The root is set to something other than 0 each time, so the 0 below must come from the
    // change of text. Each case also differs from the one before it, as a line edit reports no
    // change when given the text it already has.
    form.State().vRoot = Decimal(12);
    Box("txN").setText(typed.text);
    // Only the outer spaces are left out: "  91 " counts 2, while "12 34" counts 5 with its inner
    // space.
    EXPECT_EQ(Box("txN").toolTip(), typed.toolTip) << typed.text;
    EXPECT_EQ(form.State().vRoot, 0) << typed.text;
  }
}

TEST_F(WindowTest, TabIntoATextBoxPutsTheCaretAtTheEnd) {
  Box("txFactors").setText("13 * 7");
  Get<QListWidget>("List1").setFocus();
  QTest::keyClick(&Get<QListWidget>("List1"), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), &Box("txFactors"));
  // A line edit by itself selects all its text when Tab brings the focus; here the caret must
  // stand after the 6 characters of "13 * 7" instead.
  EXPECT_FALSE(Box("txFactors").hasSelectedText());
  EXPECT_EQ(Box("txFactors").cursorPosition(), 6);

  Box("txN").setText("12345");
  // The caret is put at the start so that its place at 5 can only come from the arrival of the
  // focus, this time backwards with Shift+Tab.
  Box("txN").setCursorPosition(0);
  Button("Command2").setFocus();
  QTest::keyClick(&Button("Command2"), Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget(), &Box("txN"));
  EXPECT_FALSE(Box("txN").hasSelectedText());
  EXPECT_EQ(Box("txN").cursorPosition(), 5);
}

}  // namespace
}  // namespace quorbel
