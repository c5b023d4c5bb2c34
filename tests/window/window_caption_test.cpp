// The caption as the title bar shows it, and the message box's caption.
#include <qpa/qplatformwindow.h>

#include <QMessageBox>
#include <QWindow>

#include "window_fixture.h"

namespace quorbel {
namespace {

const QString kCaption = QStringLiteral("Quorbel: A New Factoring Algorithm");

// What the X and Wayland platform windows write into the title bar for the
// window's title: an application display name, when one is set, is appended.
QString TitleBarText(const QWindow& window) {
  struct PlatformWindow : QPlatformWindow {
    using QPlatformWindow::formatWindowTitle;
  };
  return PlatformWindow::formatWindowTitle(window.title(), QStringLiteral(" \u2014 "));
}

TEST_F(WindowTest, TitleBarShowsTheCaptionExactly) {
  ASSERT_NE(form.windowHandle(), nullptr);
  EXPECT_EQ(form.windowTitle(), kCaption);
  EXPECT_EQ(form.windowHandle()->title(), kCaption);
  EXPECT_EQ(TitleBarText(*form.windowHandle()), kCaption);

  // The program sets no display name: one would lengthen the title bar.
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Quorbel"));
  EXPECT_EQ(TitleBarText(*form.windowHandle()), kCaption + QStringLiteral(" \u2014 Quorbel"));
  QGuiApplication::setApplicationDisplayName(QString());
}

// The message box the window shows when no test replaces it.
TEST(WindowMessageBoxTest, CaptionIsTheApplicationTitle) {
  CyclingRandom random;
  Form1 form(random);
  form.show();
  ProcessEventsUntil([&form] { return form.windowHandle() != nullptr && form.windowHandle()->isExposed(); });
  struct {
    std::string caption, titleBar, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
  } seen;
  QTimer::singleShot(0, &form, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      ADD_FAILURE() << "no message box";
      return;
    }
    seen = {box->windowTitle().toStdString(), TitleBarText(*box->windowHandle()).toStdString(),
            box->text().toStdString(), box->icon()};
    QTest::keyClick(box, Qt::Key_Return);
  });
  form.findChild<QLineEdit*>("txN")->setText("1234567890123456789012345678");
  QTest::mouseClick(form.findChild<QPushButton*>("Command1"), Qt::LeftButton);

  EXPECT_EQ(seen.caption, "Quorbel");
  EXPECT_EQ(seen.titleBar, "Quorbel");
  EXPECT_EQ(seen.text, "Integers cannot exceed 27 digits in this implementation.");
  EXPECT_EQ(seen.icon, QMessageBox::Information);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "OK closed it";
}

}  // namespace
}  // namespace quorbel
