// What screen readers get through the accessibility bridge: the window's
// role and name, the hint read as it changes, and the progress strip.
#include "screen_reader_on.h"
#include "window_fixture.h"

namespace quorbel {
namespace {

// The objects whose name changed.
class NameChangesHeard : protected ScreenReaderOn {
 protected:
  // Gives the list itself, so that a test can clear it between two steps and see which step caused
  // a change.
  QList<QObject*>& NamesChanged() { return namesChanged_; }

 private:
  // Reached through the handler that ScreenReaderOn installs. It notes which object changed, not
  // the new name, which the tests ask for separately.
  void Heard(QAccessibleEvent* event) override {
    if (event->type() == QAccessible::NameChanged) {
      namesChanged_ << event->object();
    }
  }
  // The pointers are compared but not followed, and an object appears once for each change of its
  // name.
  QList<QObject*> namesChanged_;
};

// The order of the bases matters: accessibility is on and the list exists before WindowTest makes
// the form, and both outlive it, so events sent while the form is being destroyed still find a
// listener.
class WindowAccessibilityTest : protected NameChangesHeard, public WindowTest {
 protected:
  QAccessibleInterface& Spoken(QObject& object) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&object);
    if (spoken == nullptr) {
      ADD_FAILURE() << "not exposed: " << object.objectName().toStdString();
      // ADD_FAILURE() does not leave the function, and there is no object to return a reference
      // to.
      std::abort();
    }
    return *spoken;
  }
  std::string Name(QObject& object) { return Spoken(object).text(QAccessible::Name).toStdString(); }
};

TEST_F(WindowAccessibilityTest, TheWindowIsAWindowNamedByItsCaption) {
  ASSERT_TRUE(QAccessible::isActive());
  QAccessibleInterface& window = Spoken(form);
  EXPECT_EQ(window.role(), QAccessible::Window);
  EXPECT_EQ(Name(form), "Quorbel: A New Factoring Algorithm");
  for (const char* name : {"txN", "List1", "Frame2"}) {
    // Addresses can be compared because Qt keeps one interface for an object and hands out the
    // same one again.
    EXPECT_EQ(Spoken(Get<QWidget>(name)).parent(), &window) << name;
  }
}

TEST_F(WindowAccessibilityTest, TheHintIsReadAsItsCaptionThroughEveryChange) {
  QLabel& hint = Get<QLabel>("Label1");
  EXPECT_EQ(Spoken(hint).role(), QAccessible::StaticText);
  EXPECT_EQ(Name(hint), "For advanced Settings:\nPress Ctrl + -->");

  NamesChanged().clear();
  QTest::keyPress(&Box("txN"), Qt::Key_Control);
  QTest::keyClick(&Box("txN"), Qt::Key_Right, Qt::ControlModifier);
  QTest::keyRelease(&Box("txN"), Qt::Key_Control);
  EXPECT_EQ(Name(hint), "To close advanced settings:\nPress Ctrl + <-- ");
  EXPECT_TRUE(NamesChanged().contains(&hint)) << "panel open";

  NamesChanged().clear();
  factorSource.known = false;  // a search that runs until it is stopped
  std::string during;
  bool toldDuring = false;
  AtNextTurn([&] {
    during = Name(hint);
    toldDuring = NamesChanged().contains(&hint);
    NamesChanged().clear();
    form.State().bCancel = true;
  });
  Factor(kEndlessWalk);
  EXPECT_EQ(during, "Evaluating... \nPress Esc to stop");
  EXPECT_TRUE(toldDuring) << "run start";
  EXPECT_EQ(Name(hint), "");
  EXPECT_TRUE(NamesChanged().contains(&hint)) << "run end";
}

TEST_F(WindowAccessibilityTest, TheProgressStripIsNamedAndDescribedByItsToolTipAndMarks) {
  QLabel& strip = Get<QLabel>("lbProgress");
  factorSource.known = false;
  Factor(kSlowSemiprime);
  ASSERT_FALSE(strip.toolTip().isEmpty()) << "the run showed a count";
  EXPECT_EQ(Name(strip), "Progress");
  const qsizetype marks = strip.text().size();
  ASSERT_GT(marks, 0);
  EXPECT_EQ(strip.text(), QString(marks, u'/'));
  EXPECT_EQ(Spoken(strip).text(QAccessible::Description),
            QStringLiteral("%1, %2 marks").arg(strip.toolTip().trimmed()).arg(marks));

  Factor("91");  // three candidates, no mark
  ASSERT_TRUE(strip.text().isEmpty());
  EXPECT_EQ(Spoken(strip).text(QAccessible::Description), strip.toolTip()) << "the count alone";
}

}  // namespace
}  // namespace quorbel
