// The window opened with a number to factor: the number box and Enter, as
// if the user had typed it at start-up.
#include <ostream>
#include <string>

#include "window_fixture.h"

namespace quorbel {
namespace {

// A window as the program opens it, with its message boxes recorded.
struct OpenedWindow {
  OpenedWindow() {
    // The lambda captures this, so an OpenedWindow has to stay where it was built; a copy or move
    // would leave the form writing to the old object's messages.
    form.SetMessageBox([this](const QString& text) { messages << text; });
  }

  template <typename Control>
  Control& Get(const char* name) {
    // The name must be the objectName of a child of the requested type, because findChild returns
    // null for anything else.
    return *form.findChild<Control*>(QLatin1String(name));
  }
  QStringList ReportLines() {
    QStringList lines;
    auto& list = Get<QListWidget>("List1");
    for (int row = 0; row < list.count(); ++row) lines << list.item(row)->text();
    return lines;
  }
  // The Factor command leaves the hint empty, which the start-up set.
  void WaitForTheFactorCommand() {
    ProcessEventsUntil([this] { return Get<QLabel>("Label1").text().isEmpty(); });
  }

  // The form is constructed from random and factors, so both are declared before it: they are
  // built first and destroyed after it.
  CyclingRandom random;
  SwitchableFactors factors;
  Form1 form{random, factors};
  QStringList messages;
};

struct StartCase {
  const char* name;
  const char* number;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class WindowStartNumber : public ::testing::TestWithParam<StartCase> {};

TEST_P(WindowStartNumber, IsFactoredAsIfTypedIntoTheNumberBoxAndEnterPressed) {
  const QString number = QString::fromLatin1(GetParam().number);
  OpenedWindow started;
  started.form.FactorAtStart(number);
  started.form.show();
  started.WaitForTheFactorCommand();

  // The second window has its own random and factors, so the first run cannot shift the state this
  // one starts from.
  OpenedWindow typed;
  typed.form.show();
  QLineEdit& box = typed.Get<QLineEdit>("txN");
  box.setText(number);
  QTest::keyClick(&box, Qt::Key_Return);
  typed.WaitForTheFactorCommand();

  EXPECT_EQ(started.ReportLines(), typed.ReportLines());
  EXPECT_EQ(started.Get<QLineEdit>("txFactors").text(), typed.Get<QLineEdit>("txFactors").text());
  // The box must keep the text exactly as given, so " 97 " still has its blanks.
  EXPECT_EQ(started.Get<QLineEdit>("txN").text(), number);
  EXPECT_EQ(started.Get<QLineEdit>("txN").toolTip(), typed.Get<QLineEdit>("txN").toolTip());
  EXPECT_EQ(started.messages, typed.messages);
  EXPECT_EQ(started.form.focusWidget(), &started.Get<QPushButton>("Command2"));
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Numbers, WindowStartNumber,
                         ::testing::Values(StartCase{"Composite", "91"}, StartCase{"Square", "49"},
                                           StartCase{"PrimeWithBlanks", " 97 "}, StartCase{"NotANumber", "abc"},
                                           StartCase{"OneDigitTooMany", "1234567890123456789012345678"}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Comparing two windows would still pass if both were wrong alike, so this checks fixed text for
// 91.
TEST(WindowStartNumber, ItsReportIsTheNumbersOwn) {
  OpenedWindow started;
  started.form.FactorAtStart(QStringLiteral("91"));
  started.form.show();
  started.WaitForTheFactorCommand();
  EXPECT_TRUE(started.ReportLines().contains("Composite: 91"));
  EXPECT_EQ(started.Get<QLineEdit>("txFactors").text(), "13 * 7");
}

}  // namespace
}  // namespace quorbel
