// The factor test from the factor box's context menu, by the Menu key,
// Shift+F10 or the pointer: the same run, report and state as a
// double-click on the same factor.
#include <QMenu>

#include "screen_reader_on.h"
#include "window_fixture.h"

namespace quorbel {
namespace {

// What a factor test leaves behind.
struct Outcome {
  QStringList report;
  QString number;
  QString numberToolTip;
  QString factorLine;
  QString selected;
  bool bTestFactor;
  bool bCancel;
  bool bNonprime;
  std::string vRoot;
  QString progressToolTip;
  QStringList messages;
  bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* out) {
  *out << outcome.report.join(" | ").toStdString() << " / txN " << outcome.number.toStdString() << " / factors "
       << outcome.factorLine.toStdString() << " selected " << outcome.selected.toStdString() << " / bTestFactor "
       << outcome.bTestFactor;
}

class FactorMenuTest : public WindowTest {
 protected:
  // A window as it is after a run wrote the factor line, the run's random
  // draws starting over.
  void Prepare(const QString& line) {
    form.ClearReport();
    form.State() = WindowState{};
    random.next = 0;
    messages.clear();
    Box("txN").setText("91");
    Box("txFactors").setText(line);
  }

  Outcome Now() {
    return {ReportLines(),
            Box("txN").text(),
            Box("txN").toolTip(),
            Box("txFactors").text(),
            Box("txFactors").selectedText(),
            form.State().bTestFactor,
            form.State().bCancel,
            form.State().bNonprime,
            form.State().vRoot.ToText(),
            Get<QLabel>("lbProgress").toolTip(),
            messages};
  }

  // The menu that a context menu event opened on the factor box, and its
  // factor test item.
  static QMenu& OpenMenu() {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
      ADD_FAILURE() << "no menu open";
      std::abort();
    }
    return *menu;
  }
  static QAction& FactorItem(QMenu& menu) {
    for (QAction* action : menu.actions()) {
      if (action->text().startsWith(QLatin1String("&Factor"))) return *action;
    }
    ADD_FAILURE() << "no factor test item";
    std::abort();
  }

  // Sends what the platform sends for the Menu key: a keyboard context
  // menu event at the caret.
  void PressMenuKey() {
    QLineEdit& factors = Box("txFactors");
    const QPoint caret = factors.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, caret, factors.mapToGlobal(caret));
    QApplication::sendEvent(&factors, &menuKey);
  }

  // The factor test item of the menu that the Menu key opens with the caret
  // at the index.
  QAction& ItemForCaretAt(int caret) {
    Box("txFactors").setFocus();
    Box("txFactors").setCursorPosition(caret);
    PressMenuKey();
    return FactorItem(OpenMenu());
  }

  // Chooses the item as a user does, and lets the event loop run the test.
  static void Choose(QMenu& menu, QAction& item) {
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(&item).center());
    QCoreApplication::processEvents();
  }
};

TEST_F(FactorMenuTest, TheMenuTestsTheFactorAtTheCaretAsADoubleClickOnItDoes) {
  const struct {
    const char* line;
    int caret;
    int clicked;  // the character a double-click on the same factor hits
    const char* item;
  } cases[] = {
      {"3 * 2 * 4", 9, 8, "&Factor 4"},    // caret at the end: the last factor
      {"13 * 7", 0, 1, "&Factor 13"},      // caret before the first
      {"13 * 7", 2, 0, "&Factor 13"},      // caret just after it
      {"97", 1, 0, "&Factor 97"},          // a prime
      {"1155 * 7", 4, 2, "&Factor 1155"},  // a nonprime: stops at its first divisor
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " at " + std::to_string(c.caret));
    Prepare(c.line);
    Box("txFactors").setFocus();
    DoubleClickFactorAt(c.clicked);
    const Outcome doubleClicked = Now();
    ASSERT_GT(doubleClicked.report.size(), 0);

    Prepare(c.line);
    const QAction& item = ItemForCaretAt(c.caret);
    EXPECT_EQ(item.text(), c.item);
    EXPECT_TRUE(item.isEnabled());
    EXPECT_EQ(OpenMenu().activeAction(), &item) << "read first, taken by Enter";
    QTest::keyClick(&OpenMenu(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(Now(), doubleClicked);
  }
}

TEST_F(FactorMenuTest, ShiftF10AndTheRightButtonOfferTheSameTestAndSelectionChoosesTheFactor) {
  Prepare("13 * 7");
  Box("txFactors").setFocus();
  DoubleClickFactorAt(5);
  const Outcome doubleClicked = Now();
  ASSERT_TRUE(doubleClicked.report.contains("Prime: 1 * 7"));

  Prepare("13 * 7");
  Box("txFactors").setFocus();
  Box("txFactors").setCursorPosition(6);
  QTest::keyClick(&Box("txFactors"), Qt::Key_F10, Qt::ShiftModifier);
  Choose(OpenMenu(), FactorItem(OpenMenu()));
  EXPECT_EQ(Now(), doubleClicked);

  Prepare("13 * 7");
  QLineEdit& factors = Box("txFactors");
  factors.setCursorPosition(5);
  const QRect caret = factors.inputMethodQuery(Qt::ImCursorRectangle).toRect();
  factors.setCursorPosition(0);
  // What the toolkit sends for a press of the right button, on the 7.
  const QPoint onSeven(caret.center().x() + factors.fontMetrics().horizontalAdvance(u'7') / 2, caret.center().y());
  QContextMenuEvent rightButton(QContextMenuEvent::Mouse, onSeven, factors.mapToGlobal(onSeven));
  QApplication::sendEvent(&factors, &rightButton);
  EXPECT_EQ(FactorItem(OpenMenu()).text(), "&Factor 7") << "the factor under the pointer, not at the caret";
  Choose(OpenMenu(), FactorItem(OpenMenu()));
  EXPECT_EQ(Now(), doubleClicked);

  Prepare("13 * 7");
  factors.setFocus();
  factors.setSelection(5, 1);
  PressMenuKey();
  EXPECT_EQ(FactorItem(OpenMenu()).text(), "&Factor 7");
  Choose(OpenMenu(), FactorItem(OpenMenu()));
  EXPECT_EQ(Now(), doubleClicked);
}

TEST_F(FactorMenuTest, WhereADoubleClickDoesNothingTheItemIsDisabled) {
  const struct {
    const char* line;
    int caret;
  } cases[] = {{"", 0}, {"3 * 2", 2}, {"13 * 7", 3}, {"12abc * 7", 0}, {"1e30 * 7", 2}, {"&h1F * 7", 4}, {"1.5", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " at " + std::to_string(c.caret));
    Prepare(c.line);
    const Outcome before = Now();
    const QAction& item = ItemForCaretAt(c.caret);
    EXPECT_EQ(item.text(), "&Factor");
    EXPECT_FALSE(item.isEnabled());
    EXPECT_TRUE(OpenMenu().actions().size() > 2) << "the box's own editing items stay";
    QTest::keyClick(&OpenMenu(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
}

TEST_F(FactorMenuTest, ATestChosenDuringASearchRunsInsideItAsADoubleClicksDoes) {
  factorSource.known = false;
  QStringList linesWhenNestedRunEnded;
  WhenSearching([&] {
    Box("txFactors").setText("91");
    ASSERT_TRUE(ItemForCaretAt(2).isEnabled());
    QTest::keyClick(&OpenMenu(), Qt::Key_Return);
    QCoreApplication::processEvents();
    linesWhenNestedRunEnded = ReportLines();
    EXPECT_EQ(Box("txFactors").text(), "13 * 7");
    EXPECT_FALSE(Button("Command1").isEnabled()) << "the outer run still goes on";
    form.State().bCancel = true;
  });
  Factor(kEndlessWalk);

  ASSERT_TRUE(linesWhenNestedRunEnded.contains("Factoring complete: 2 prime factors"));
  EXPECT_EQ(ReportLines().mid(0, linesWhenNestedRunEnded.size()), linesWhenNestedRunEnded);
  EXPECT_TRUE(Button("Command1").isEnabled()) << "the outer run stopped";
}

// What a screen reader is told of focus and activation: a state change of
// the window's activity reaches it as the window's activation.
class FocusAndActivationHeard : protected ScreenReaderOn {
 protected:
  struct Told {
    QObject* object;
    bool activation;  // else a focus
  };
  QList<Told> told;

 private:
  void Heard(QAccessibleEvent* event) override {
    if (event->type() == QAccessible::Focus) {
      told.push_back({event->object(), false});
    } else if (event->type() == QAccessible::StateChanged &&
               static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active) {
      told.push_back({event->object(), true});
    }
  }
};

class FactorMenuSpeechTest : protected FocusAndActivationHeard, public FactorMenuTest {
 protected:
  bool WindowActivationTold() const {
    return std::any_of(told.begin(), told.end(), [this](const Told& t) { return t.activation && t.object == &form; });
  }
  // Waits until the window system has handed the focus to the window.
  static void UntilFocusIn(const QWidget& window) {
    ProcessEventsUntil([&window] { return QGuiApplication::focusWindow() == window.windowHandle(); });
  }
};

TEST_F(FactorMenuSpeechTest, OpeningTheMenuTellsItsItemNotTheWindowAndClosingItTellsTheBoxAgain) {
  const std::pair<const char*, std::function<void()>> openings[] = {
      {"Menu key", [this] { PressMenuKey(); }},
      {"Shift+F10", [this] { QTest::keyClick(&Box("txFactors"), Qt::Key_F10, Qt::ShiftModifier); }},
      {"right button",
       [this] {
         QLineEdit& factors = Box("txFactors");
         const QPoint onFirst(factors.contentsRect().left() + 4, factors.height() / 2);
         QContextMenuEvent rightButton(QContextMenuEvent::Mouse, onFirst, factors.mapToGlobal(onFirst));
         QApplication::sendEvent(&factors, &rightButton);
       }},
  };
  for (const auto& [how, open] : openings) {
    SCOPED_TRACE(how);
    Prepare("93 * 13");
    form.activateWindow();
    Box("txFactors").setFocus();
    UntilFocusIn(form);
    told.clear();
    open();
    QMenu& menu = OpenMenu();
    UntilFocusIn(menu);
    QCoreApplication::processEvents();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().object, &menu) << "the menu's item is the focus";
    EXPECT_FALSE(WindowActivationTold()) << "the window was told activated as the menu opened";

    told.clear();
    QTest::keyClick(&menu, Qt::Key_Escape);
    QCoreApplication::processEvents();
    const auto focusBack = std::find_if(told.begin(), told.end(), [](const Told& t) { return !t.activation; });
    ASSERT_NE(focusBack, told.end()) << "the focus back in the box not told";
    EXPECT_EQ(focusBack->object, &Box("txFactors"));
  }
}

}  // namespace
}  // namespace quorbel
