// The window as it opens: places and sizes from the twips table, the hidden
// settings panel, the tab order and the start-up state.
#include <QScreen>

#include "window/readable_colour.h"
#include "window_fixture.h"

namespace quorbel {
namespace {

// Checks the window as it stands right after opening, before any factor run. One table of twips
// drives two of the tests: the first compares each control's parent and geometry with its row, the
// second uses the same rows to tell the controls beyond the right edge from those in view. Pixels
// turns the table's units into the screen's, so the expectations follow the form's own dpi. The
// remaining tests read the tab order, start-up values, colours and accessible names.
struct TablePlace {
  const char* name;
  const char* parent;
  int left, top, width, height;  // twips
};

// Left and top count from the parent named in the row, not from the form: Command3 at 0, 0 sits in
// the corner of Frame3, which itself starts at 7080.
constexpr TablePlace kControlTable[] = {
    {"txN", "Form1", 255, 180, 4005, 495},        {"Command2", "Form1", 4425, 210, 645, 420},
    {"Command1", "Form1", 2880, 4455, 2175, 465}, {"Frame1", "Form1", 240, 720, 4800, 360},
    {"lbProgress", "Frame1", 0, 55, 5000, 200},   {"List1", "Form1", 255, 1095, 4800, 2595},
    {"txFactors", "Form1", 240, 3840, 4815, 495}, {"Frame2", "Form1", 40, 4460, 2605, 400},
    {"Label1", "Frame2", 240, 0, 2505, 500},      {"txCenter", "Form1", 5520, 4400, 1320, 315},
    {"lbDiff", "Form1", 5520, 1080, 2655, 615},   {"lbSqr", "Form1", 5520, 2160, 2655, 615},
    {"Label2", "Form1", 5520, 720, 2055, 375},    {"lbPsq", "Form1", 5520, 3240, 2655, 615},
    {"Label3", "Form1", 5520, 1850, 2175, 255},   {"Label4", "Form1", 5520, 2930, 2295, 255},
    {"Label6", "Form1", 5520, 4080, 2000, 255},   {"Frame3", "Form1", 7080, 205, 1215, 495},
    {"Command3", "Frame3", 0, 0, 1095, 420},      {"optSqr", "Form1", 7080, 4320, 855, 255},
    {"optPer", "Form1", 7080, 4680, 855, 255},
};

// There are 1440 twips to the inch, so at 96 dpi a pixel is 15 twips: 255 gives 17, and 205 gives
// 13.67, rounded to 14. Dividing by 1440.0 keeps the fraction that lround needs.
int Pixels(int twips, int dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

TEST_F(WindowTest, ControlsStandWhereTheTwipsTablePutsThem) {
  const int dpiX = form.logicalDpiX();
  const int dpiY = form.logicalDpiY();
  for (const TablePlace& place : kControlTable) {
    SCOPED_TRACE(place.name);
    const auto& control = Get<QWidget>(place.name);
    EXPECT_EQ(control.parentWidget()->objectName(), place.parent);
    // Position and size are rounded separately, so a right edge may differ by a pixel from the
    // rounded sum of left and width.
    EXPECT_EQ(control.geometry(), QRect(Pixels(place.left, dpiX), Pixels(place.top, dpiY), Pixels(place.width, dpiX),
                                        Pixels(place.height, dpiY)));
  }
}

TEST_F(WindowTest, OpensNarrowFixedAndCentredWithThePanelHidden) {
  // The width is measured with the window frame and the height below without it. At 96 dpi 5420
  // twips give 361 pixels.
  const int outerWidth = Pixels(5420, form.logicalDpiX());
  EXPECT_EQ(form.frameGeometry().width(), outerWidth);
  EXPECT_EQ(form.height(), Pixels(5040, form.logicalDpiY()));
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_EQ(form.windowTitle(), "Quorbel: A New Factoring Algorithm");
  const Qt::WindowFlags flags = form.windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));

  // Integer centres can be off by a pixel on each axis, hence the tolerance of 2 in total.
  const QPoint offCentre = form.frameGeometry().center() - form.screen()->availableGeometry().center();
  EXPECT_LE(offCentre.manhattanLength(), 2);

  for (const TablePlace& place : kControlTable) {
    SCOPED_TRACE(place.name);
    const QWidget& control = Get<QWidget>(place.name);
    // Controls inside a frame have positions relative to that frame, which can't be compared with
    // the form's width.
    if (control.parentWidget() != &form) {
      continue;
    }
    // The panel's columns start at 5520, just past the outer width of 5420. At 96 dpi that is x =
    // 368 against a window at most 361 wide.
    if (place.left >= 5520) {
      EXPECT_GE(control.x(), form.width()) << "the panel shows";
    } else {
      EXPECT_LE(control.geometry().right(), form.width()) << "cut off by the edge";
    }
  }
}

TEST_F(WindowTest, TabOrderFollowsTheTableFromTheFocusedNumberBox) {
  EXPECT_EQ(QApplication::focusWidget(), &Box("txN"));
  const QStringList expected = {"txN",    "Command2", "Command1", "List1",    "txFactors", "txCenter",
                                "lbDiff", "lbSqr",    "lbPsq",    "Command3", "optSqr",    "optPer"};
  QStringList order;
  QWidget* widget = &Box("txN");
  // The focus chain is a ring that also holds labels, frames and the form, so the walk keeps only
  // tab stops and ends on returning to txN. The test comes last because the walk starts on that
  // same box.
  do {
    if (widget->focusPolicy() & Qt::TabFocus && widget->window() == &form && widget != &form) {
      order << widget->objectName();
    }
    widget = widget->nextInFocusChain();
  } while (widget != &Box("txN"));
  EXPECT_EQ(order, expected);
}

TEST_F(WindowTest, StartsWithAGeneratedNumberItsDigitCountAndTheFirstHint) {
  const QLineEdit& number = Box("txN");
  // The first draw is 0.15: Int(0.15 * 99999999999999) in single precision.
  EXPECT_EQ(number.text(), "15000000596047");
  EXPECT_EQ(number.toolTip(), " 14 digits");
  EXPECT_EQ(number.cursorPosition(), number.text().size());
  EXPECT_FALSE(number.hasSelectedText());
  EXPECT_EQ(Get<QLabel>("Label1").text(), "For advanced Settings:\nPress Ctrl + -->");
  EXPECT_EQ(Button("Command3").text(), "&Update");
  EXPECT_EQ(Box("txCenter").text(), "1.76");
  EXPECT_TRUE(Get<QRadioButton>("optSqr").isChecked());
  EXPECT_FALSE(Get<QRadioButton>("optPer").isChecked());
  EXPECT_EQ(Get<QListWidget>("List1").selectionMode(), QAbstractItemView::ExtendedSelection);

  const QPalette strip = Get<QLabel>("lbProgress").palette();
  EXPECT_EQ(strip.color(QPalette::Window), form.palette().color(QPalette::Light));
  EXPECT_EQ(strip.color(QPalette::WindowText).hslHue(), 120) << "green, shaded as far as it needs";
  EXPECT_GE(ContrastRatio(strip.color(QPalette::WindowText), strip.color(QPalette::Window)), 3.0);
  // The highlight colour, shaded only as far as it needs to read on the box.
  const QColor factors = Box("txFactors").palette().color(QPalette::Text);
  const QColor highlight = form.palette().color(QPalette::Highlight);
  EXPECT_NEAR(factors.hslHue(), highlight.hslHue(), 2);
  EXPECT_GE(ContrastRatio(factors, Box("txFactors").palette().color(QPalette::Base)), 4.5);
  for (const char* live : {"lbDiff", "lbSqr", "lbPsq"}) {
    EXPECT_TRUE(Box(live).isReadOnly()) << live;
  }
}

TEST_F(WindowTest, EveryInputControlHasASpokenName) {
  const struct {
    const char* control;
    const char* name;
  } spoken[] = {{"txN", "Number to factor"},
                {"Command2", "New number"},
                {"Command1", "Factor"},
                {"List1", "Report"},
                {"txFactors", "Factors"},
                {"txCenter", "Search start factor"},
                {"lbDiff", "Difference from N"},
                {"lbSqr", "Candidate root"},
                {"lbPsq", "Candidate square"},
                {"Command3", "Update live display"},
                {"optSqr", "Start factor times the square root of N"},
                {"optPer", "Start factor as a percentage of N"}};
  for (const auto& expected : spoken) {
    EXPECT_EQ(Get<QWidget>(expected.control).accessibleName().toStdString(), expected.name) << expected.control;
  }
}

}  // namespace
}  // namespace quorbel
