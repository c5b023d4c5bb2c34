// What screen readers get through the accessibility bridge: the window's
// role and name, the hint read as it changes, and the progress strip.
#include <QAccessible>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "window_fixture.h"

namespace quorbel {
namespace {

// Turns the platform's accessibility on, as a running screen reader does,
// before the window is made, and records the objects whose name changed.
class ScreenReaderOn {
 protected:
  ScreenReaderOn() {
    Platform().setActive(true);
    QAccessible::installUpdateHandler(&Record);
    NamesChanged().clear();
  }
  ~ScreenReaderOn() {
    QAccessible::installUpdateHandler(nullptr);
    Platform().setActive(false);
  }

  static QList<QObject*>& NamesChanged() {
    static QList<QObject*> objects;
    return objects;
  }

 private:
  static QPlatformAccessibility& Platform() {
    return *QGuiApplicationPrivate::platformIntegration()->accessibility();
  }
  static void Record(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged) {
      NamesChanged() << event->object();
    }
  }
};

class WindowAccessibilityTest : protected ScreenReaderOn, public WindowTest {
 protected:
  QAccessibleInterface& Spoken(QObject& object) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&object);
    if (spoken == nullptr) {
      ADD_FAILURE() << "not exposed: " << object.objectName().toStdString();
      std::abort();
    }
    return *spoken;
  }
  std::string Name(QObject& object) {
    return Spoken(object).text(QAccessible::Name).toStdString();
  }
};

TEST_F(WindowAccessibilityTest, TheWindowIsAWindowNamedByItsCaption) {
  ASSERT_TRUE(QAccessible::isActive());
  QAccessibleInterface& window = Spoken(form);
  EXPECT_EQ(window.role(), QAccessible::Window);
  EXPECT_EQ(Name(form), "Quorbel: A New Factoring Algorithm");
  for (const char* name : {"txN", "List1", "Frame2"}) {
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
  factorSource.known = false;  // a search long enough to look into
  std::string during;
  bool toldDuring = false;
  AtNextTurn([&] {
    during = Name(hint);
    toldDuring = NamesChanged().contains(&hint);
    NamesChanged().clear();
    form.State().bCancel = true;
  });
  Factor(kSlowSemiprime);
  EXPECT_EQ(during, "Evaluating... \nPress Esc to stop");
  EXPECT_TRUE(toldDuring) << "run start";
  EXPECT_EQ(Name(hint), "");
  EXPECT_TRUE(NamesChanged().contains(&hint)) << "run end";
}

TEST_F(WindowAccessibilityTest, TheProgressStripIsNamedAndDescribedByItsToolTip) {
  QLabel& strip = Get<QLabel>("lbProgress");
  WhenSearching([&] { form.State().bCancel = true; });
  Factor(kSlowSemiprime);
  ASSERT_FALSE(strip.toolTip().isEmpty()) << "the run showed a count";
  EXPECT_EQ(Name(strip), "Progress");
  EXPECT_EQ(Spoken(strip).text(QAccessible::Description), strip.toolTip());
}

}  // namespace
}  // namespace quorbel
