// The widened window stays on its screen.
#include "window/on_screen.h"

#include <QScreen>

#include "window_fixture.h"

namespace quorbel {
namespace {

// In the first case the right edge is at 278 + 1146 = 1424, 144 past 1280, so x becomes 134. In
// the third the bottom is at 1580, 556 too low, so y becomes 344.
TEST(OnScreenTest, AFrameMovesBackOnlyAsFarAsItRunsOver) {
  const QRect screen(0, 0, 1280, 1024);
  const struct {
    QRect frame;
    QPoint placed;
  } cases[] = {
      {QRect(278, 200, 1146, 680), QPoint(134, 200)},  // 144 px past the right edge
      {QRect(100, 200, 600, 680), QPoint(100, 200)},   // within: stays
      {QRect(-30, 900, 600, 680), QPoint(0, 344)},     // past the left and bottom edges
      {QRect(500, -10, 1400, 680), QPoint(0, 0)},      // wider than the screen: at its left
      {QRect(680, 0, 600, 1024), QPoint(680, 0)},      // touching the edges
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OnScreen(c.frame, screen), c.placed) << c.frame.x() << ", " << c.frame.y();
  }
  // This screen spans x from 1280 to 3200. A frame at 1900 fits and stays, while one at 3000 would
  // end at 3600 and moves back by 400.
  EXPECT_EQ(OnScreen(QRect(1900, 50, 600, 400), QRect(1280, 0, 1920, 1080)), QPoint(1900, 50)) << "a second screen";
  EXPECT_EQ(OnScreen(QRect(3000, 50, 600, 400), QRect(1280, 0, 1920, 1080)), QPoint(2600, 50));
}

TEST_F(WindowTest, OpeningThePanelKeepsTheWindowOnItsScreen) {
  const QRect available = form.screen()->availableGeometry();
  const int narrow = form.frameGeometry().width();
  const struct {
    const char* where;
    int left;
    // QRect::right() is the last pixel inside, so the cases add 1 to get the edge before taking
    // off a width.
    int wideLeft;  // where the widened window's frame starts
  } cases[] = {{"at the left edge", available.left(), available.left()},
               {"at the right edge", available.right() + 1 - narrow, available.right() + 1 - Px(8595)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    QLineEdit& number = Box("txN");
    // The case before leaves the window wide, so Ctrl+Left narrows it again before it is placed.
    // Ctrl+Right below then opens the panel from the narrow state.
    QTest::keyPress(&number, Qt::Key_Control);
    QTest::keyClick(&number, Qt::Key_Left, Qt::ControlModifier);
    form.move(c.left, available.top());
    ASSERT_EQ(form.frameGeometry().left(), c.left);
    QTest::keyPress(&number, Qt::Key_Control);
    QTest::keyClick(&number, Qt::Key_Right, Qt::ControlModifier);
    ASSERT_EQ(form.frameGeometry().width(), Px(8595));
    EXPECT_EQ(form.frameGeometry().left(), c.wideLeft);
    EXPECT_TRUE(available.contains(form.frameGeometry())) << "right edge " << form.frameGeometry().right();
  }
}

}  // namespace
}  // namespace quorbel
