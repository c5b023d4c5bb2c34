// Copying the report: Ctrl+C and Ctrl+A in List1, and the same two in its
// context menu. The drag out of the list stays as it was.
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QWindow>

#include "window_fixture.h"

namespace quorbel {
namespace {

class WindowCopyTest : public WindowTest {
 protected:
  WindowCopyTest() {
    Factor("91");
    lines = ReportLines();
    EXPECT_GE(lines.size(), 3);
    QApplication::clipboard()->setText(kUntouched);
    List().setFocus();
  }

  QListWidget& List() { return Get<QListWidget>("List1"); }

  QPoint LineCentre(int row) { return List().visualItemRect(List().item(row)).center(); }
  void ClickLine(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(List().viewport(), Qt::LeftButton, modifiers, LineCentre(row));
  }

  // Right-clicks the line, as the window system delivers it, and in the menu
  // that opens clicks the entry named; gives the menu's entries and whether
  // the entry could be chosen.
  QStringList RightClickAndChoose(int row, const QString& entry, bool* chosen) {
    QStringList entries;
    *chosen = false;
    QTimer::singleShot(0, &form, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) {
        ADD_FAILURE() << "no context menu";
        return;
      }
      QAction* wanted = nullptr;
      for (QAction* action : menu->actions()) {
        entries << action->text();
        if (action->text() == entry) {
          wanted = action;
        }
      }
      if (wanted == nullptr || !wanted->isEnabled()) {
        menu->close();
        return;
      }
      *chosen = true;
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(wanted).center());
    });
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, Qt::NoModifier,
                      List().viewport()->mapTo(&form, LineCentre(row)));
    return entries;
  }

  std::string Clipboard() { return QApplication::clipboard()->text().toStdString(); }

  static constexpr const char* kUntouched = "untouched";
  QStringList lines;
};

TEST_F(WindowCopyTest, CtrlCCopiesTheSelectedLinesInListOrder) {
  ClickLine(2);
  ClickLine(0, Qt::ControlModifier);
  QTest::keyClick(&List(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), (lines[0] + '\n' + lines[2]).toStdString());

  ClickLine(1);
  QTest::keyClick(&List(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), lines[1].toStdString());
}

TEST_F(WindowCopyTest, CtrlASelectsEveryLineForCtrlC) {
  QTest::keyClick(&List(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(List().selectedItems().size(), lines.size());
  QTest::keyClick(&List(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), lines.join('\n').toStdString());
}

TEST_F(WindowCopyTest, NothingSelectedCopiesNothingNotEvenTheCurrentLine) {
  List().setCurrentItem(List().item(1), QItemSelectionModel::NoUpdate);
  ASSERT_TRUE(List().selectedItems().isEmpty());
  QTest::keyClick(&List(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), kUntouched);
}

TEST_F(WindowCopyTest, TheContextMenuOffersCopyAndSelectAll) {
  ClickLine(2);
  ClickLine(0, Qt::ControlModifier);
  bool chosen = false;
  // A right-click on a selected line keeps the selection.
  EXPECT_EQ(RightClickAndChoose(0, "Copy", &chosen), (QStringList{"Copy", "Select All"}));
  EXPECT_TRUE(chosen);
  EXPECT_EQ(Clipboard(), (lines[0] + '\n' + lines[2]).toStdString());

  RightClickAndChoose(1, "Select All", &chosen);
  EXPECT_TRUE(chosen);
  EXPECT_EQ(List().selectedItems().size(), lines.size());
  RightClickAndChoose(1, "Copy", &chosen);
  EXPECT_EQ(Clipboard(), lines.join('\n').toStdString());
}

}  // namespace
}  // namespace quorbel
