/*
 * Checks that a line edit's undo steps can be dropped without disturbing anything else about the
 * box. One test drives the whole window, typing numbers, factoring each with Return and looking
 * for steps left over. The other types into a bare box, places the caret or a selection as its
 * parameter says, calls DropTypingHistory() and compares text, caret and selection with what they
 * were. Signal spies and Heard() count from just before that call, and both have to stay at zero.
 */
#include "window/typing_history.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest/QTest>

#include "screen_reader_on.h"
#include "window_fixture.h"

namespace quorbel {
namespace {

// The number box's undo steps go with each number factored, so typing one
// number after another leaves at most the current number's steps.
TEST_F(WindowTest, FactoringANumberDropsTheUndoStepsOfItsTyping) {
  QLineEdit& box = Box("txN");
  for (const char* number : {"91", "15", "1000036000099"}) {
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, number);
    // Without steps to drop, the check after Return would prove nothing.
    ASSERT_TRUE(box.isUndoAvailable());
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.text(), number);
    EXPECT_FALSE(box.isUndoAvailable()) << number;
  }
}

struct Placing {
  const char* name;
  int selectionFrom;  // the selection's far end, or -1 for none
  int caret;
};

class TypingHistoryTest : protected ScreenReaderOn, public ::testing::TestWithParam<Placing> {
 protected:
  void Heard(QAccessibleEvent* event) override {
    if (event->object() == &box) ++heard;
  }

  QLineEdit box;
  int heard = 0;
};

TEST_P(TypingHistoryTest, DropsTheStepsAndLeavesTextCaretAndSelectionUntold) {
  box.show();
  QTest::keyClicks(&box, "12345");
  if (GetParam().selectionFrom < 0) {
    box.setCursorPosition(GetParam().caret);
  } else {
    // The length is negative for a backward selection: from 4 to 1 it is -3, which selects "234"
    // and leaves the caret at 1.
    box.setSelection(GetParam().selectionFrom, GetParam().caret - GetParam().selectionFrom);
  }
  const int start = box.selectionStart();
  const QString selected = box.selectedText();
  heard = 0;
  QSignalSpy textChanges(&box, &QLineEdit::textChanged);
  QSignalSpy caretMoves(&box, &QLineEdit::cursorPositionChanged);
  QSignalSpy selectionChanges(&box, &QLineEdit::selectionChanged);

  DropTypingHistory(box);
  EXPECT_FALSE(box.isUndoAvailable());
  EXPECT_EQ(box.text(), QStringLiteral("12345"));
  EXPECT_EQ(box.cursorPosition(), GetParam().caret);
  EXPECT_EQ(box.selectionStart(), start);
  EXPECT_EQ(box.selectedText(), selected);
  EXPECT_EQ(textChanges.count() + caretMoves.count() + selectionChanges.count(), 0);
  EXPECT_EQ(heard, 0);
}

INSTANTIATE_TEST_SUITE_P(Placings, TypingHistoryTest,
                         ::testing::Values(Placing{"CaretInside", -1, 2}, Placing{"SelectedForwards", 1, 4},
                                           Placing{"SelectedBackwards", 4, 1}),
                         [](const auto& paramInfo) { return paramInfo.param.name; });

}  // namespace
}  // namespace quorbel
