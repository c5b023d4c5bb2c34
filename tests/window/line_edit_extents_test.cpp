// Where a screen reader or magnifier is told a line edit's characters lie:
// over the glyphs the box draws, scrolled or not.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QWindow>
#include <QtTest/QTest>

#include "window/line_edit_accessible.h"

namespace quorbel {
namespace {

constexpr QRgb kSelection = qRgb(255, 0, 0);

// The columns of the box that its drawn selection covers: the selected
// characters' place as the box itself paints them.
std::pair<int, int> SelectionColumns(QLineEdit& box) {
  const QImage image = box.grab().toImage();
  int first = image.width();
  int last = -1;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (image.pixel(x, y) == kSelection) {
        first = std::min(first, x);
        last = std::max(last, x);
        break;
      }
    }
  }
  return {first, last + 1};
}

TEST(LineEditExtentsTest, EachCharactersExtentIsWhereTheBoxDrawsIt) {
  InstallLineEditAccessible();
  const struct {
    const char* text;
    int width;  // pixels; a narrow box scrolls its text
    Qt::Alignment alignment;
  } cases[] = {
      {"123456789012345678901234567", 400, Qt::AlignLeft},
      {"7 * 13", 200, Qt::AlignLeft},
      {"1000003 * 1000033 * 1000037", 120, Qt::AlignLeft},
      {"91", 200, Qt::AlignRight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QLineEdit box;
    QFont font = box.font();
    font.setPointSize(12);
    font.setBold(true);
    box.setFont(font);
    box.setAlignment(c.alignment);
    QPalette palette = box.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Highlight, QColor(kSelection));
    }
    box.setPalette(palette);
    box.setText(QString::fromLatin1(c.text));
    box.resize(c.width, 32);
    box.show();
    // However long a loaded machine takes to show it; ctest's timeout ends a
    // wait that never ends.
    while (box.windowHandle() == nullptr || !box.windowHandle()->isExposed()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&box)->textInterface();
    ASSERT_NE(text, nullptr);

    // A character cut by the box's edge is drawn up to the edge only; the
    // whole text selected in a narrow box is drawn from edge to edge.
    box.selectAll();
    const auto [shownFirst, shownEnd] = SelectionColumns(box);
    for (int offset = 0; offset < box.text().size(); ++offset) {
      box.setSelection(offset, 1);
      const auto [first, end] = SelectionColumns(box);
      const QRect extent(box.mapFromGlobal(text->characterRect(offset).topLeft()), text->characterRect(offset).size());
      EXPECT_NEAR(std::max(extent.left(), shownFirst), first, 1) << "offset " << offset;
      EXPECT_NEAR(std::min(extent.left() + extent.width(), shownEnd), end, 1) << "offset " << offset;
    }
  }
}

}  // namespace
}  // namespace quorbel
