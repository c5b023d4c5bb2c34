// The stand-in font keeps every text inside the control it was laid out
// for: a 27-digit number in txN, each caption in its control, and a factor
// line of 40 characters in txFactors.
#include <QFontInfo>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

#include "window_fixture.h"

namespace quorbel {
namespace {

// A line edit keeps its text this far inside the contents the style gives it.
constexpr int kLineEditInnerMargin = 2;

QRect TextArea(const QLineEdit& box) {
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.rect = box.contentsRect();
  option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
  option.state |= QStyle::State_Sunken;
  const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
  return contents.marginsRemoved(box.textMargins()).adjusted(kLineEditInnerMargin, 0, -kLineEditInnerMargin, 0);
}

QRect CaptionArea(const QAbstractButton& button, QStyle::SubElement contents) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  return button.style()->subElementRect(contents, &option, &button);
}

// The caption as drawn: "&" marks the access key and is not shown.
QString Shown(const QString& caption) { return QString(caption).remove(u'&'); }

TEST_F(WindowTest, TheStandInFaceIsInstalledAndUsed) {
  for (const char* name : {"txN", "Command1", "List1", "Label1"}) {
    EXPECT_EQ(QFontInfo(Get<QWidget>(name).font()).family().toStdString(), "Liberation Sans") << name;
  }
}

TEST_F(WindowTest, TwentySevenCharactersFitTheNumberBox) {
  QLineEdit& number = Box("txN");
  const QRect area = TextArea(number);
  for (const QString& text : {QString(27, u'9'), u'-' + QString(26, u'9')}) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_LE(number.fontMetrics().horizontalAdvance(text), area.width());
    // Typed in, the number does not scroll: the caret at its end stands as
    // far from the caret at its start as the text is wide.
    number.setText(text);
    number.home(false);
    number.repaint();  // the box scrolls when it paints
    const int start = number.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    number.end(false);
    number.repaint();
    const int end = number.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    EXPECT_NEAR(end - start, number.fontMetrics().horizontalAdvance(text), 1);
  }
}

TEST_F(WindowTest, TheFactorBoxShowsAFactorLineOfFortyCharacters) {
  QLineEdit& factors = Box("txFactors");
  const QString line = QStringLiteral("100003 * 100019 * 100043 * 100049 * 1009");
  ASSERT_EQ(line.size(), 40);
  EXPECT_LE(factors.fontMetrics().horizontalAdvance(line), TextArea(factors).width());
}

TEST_F(WindowTest, EveryCaptionFitsItsControl) {
  const struct {
    const char* button;
    QStringList captions;
  } buttons[] = {{"Command1", {"Factor"}}, {"Command2", {"New &#"}}, {"Command3", {"&Update", "&Stop"}}};
  for (const auto& [name, captions] : buttons) {
    QPushButton& button = Button(name);
    for (const QString& caption : captions) {
      button.setText(caption);
      EXPECT_LE(button.fontMetrics().horizontalAdvance(Shown(caption)),
                CaptionArea(button, QStyle::SE_PushButtonContents).width())
          << name << " " << caption.toStdString();
    }
  }
  for (const char* name : {"optSqr", "optPer"}) {
    auto& option = Get<QRadioButton>(name);
    EXPECT_LE(option.fontMetrics().horizontalAdvance(option.text()),
              CaptionArea(option, QStyle::SE_RadioButtonContents).width())
        << name;
  }

  const struct {
    const char* label;
    QStringList captions;
  } labels[] = {{"Label1",
                 {"For advanced Settings:\nPress Ctrl + -->", "To close advanced settings:\nPress Ctrl + <-- ",
                  "Evaluating... \nPress Esc to stop"}},
                {"Label2", {"Diff (N - Sqr)"}},
                {"Label3", {"Sqr"}},
                {"Label4", {"PSq"}},
                {"Label6", {"Sum squares starting with:"}}};
  for (const auto& [name, captions] : labels) {
    auto& label = Get<QLabel>(name);
    // The part of the label that its frame does not cut off.
    const QWidget& parent = *label.parentWidget();
    const QRect shown = &parent == &form ? label.geometry() : label.geometry().intersected(parent.rect());
    for (const QString& caption : captions) {
      SCOPED_TRACE(std::string(name) + " " + caption.toStdString());
      const QStringList lines = caption.split(u'\n');
      for (const QString& line : lines) {
        EXPECT_LE(label.fontMetrics().horizontalAdvance(line), shown.width());
      }
      EXPECT_LE(lines.size() * label.fontMetrics().height(), shown.height());
    }
  }
}

}  // namespace
}  // namespace quorbel
