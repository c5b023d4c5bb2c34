#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "engine/run_phrases.h"
#include "window/form1.h"
#include "window/readable_colour.h"
#include "window/report_copy.h"
#include "window/shown_phrases.h"
#include "window/speech.h"
#include "window/twips.h"

namespace quorbel {

namespace {

// The controls' face, or where it is missing Liberation Sans, whose widths
// are close to it, so that a 27-digit number and the captions fit the sizes
// they were laid out for; else the machine's sans-serif.
QFont StandInFont(double points, bool bold) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// A control named for the code, placed within its parent by its corner and
// size in twips.
template <typename Control>
Control* Place(QWidget* parent, const char* name, int left, int top, int width, int height) {
  // The position is relative to the parent, so a child of a frame starts at the frame's corner:
  // lbProgress at (0, 55) in Frame1 at (240, 720) lies at (240, 775) in the window. At 96 dots per
  // inch a pixel is 15 twips, so txN's left edge of 255 becomes 17 pixels.
  auto* control = new Control(parent);
  control->setObjectName(QLatin1String(name));
  control->setGeometry(TwipsRect(left, top, width, height, parent->logicalDpiX(), parent->logicalDpiY()));
  return control;
}

QLabel* PlaceLabel(QWidget* parent, const char* name, int left, int top, int width, int height,
                   const QString& caption) {
  auto* label = Place<QLabel>(parent, name, left, top, width, height);
  // A QLabel centres its text vertically by default; here it stays at the top of a label taller
  // than its line.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setText(caption);
  return label;
}

// With no shape the frame draws no border and serves as a container: its children move with it and
// are clipped to it.
QFrame* PlaceFrame(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* frame = Place<QFrame>(parent, name, left, top, width, height);
  frame->setFrameShape(QFrame::NoFrame);
  return frame;
}

// The left edge, 5520, lies beyond the narrow window width of 5420 twips, so these boxes come into
// view only when the settings are open; their right edge, 8175, fits within the wide 8595. Being
// read-only line edits rather than labels, they can still take the focus and have their text
// selected.
QLineEdit* PlaceLiveBox(QWidget* parent, const char* name, int top, const QString& spoken) {
  auto* box = Place<QLineEdit>(parent, name, 5520, top, 2655, 615);
  box->setReadOnly(true);
  box->setAccessibleName(spoken);
  return box;
}

}  // namespace

void Form1::BuildControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(shown::kWindowCaption));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFont(StandInFont(8.25, false));

  txN = Place<QLineEdit>(this, "txN", 255, 180, 4005, 495);
  txN->setFont(StandInFont(12, true));
  txN->setAccessibleName(QString::fromUtf8(shown::kNumberName));

  Command2 = Place<QPushButton>(this, "Command2", 4425, 210, 645, 420);
  Command2->setText(QString::fromUtf8(shown::kNewNumberCaption));
  Command2->setAccessibleName(QString::fromUtf8(shown::kNewNumberName));

  Command1 = Place<QPushButton>(this, "Command1", 2880, 4455, 2175, 465);
  Command1->setText(QString::fromUtf8(shown::kFactorCaption));
  Command1->setFont(StandInFont(9.75, true));
  Command1->setAccessibleName(QString::fromUtf8(shown::kFactorName));

  Frame1 = PlaceFrame(this, "Frame1", 240, 720, 4800, 360);
  lbProgress = PlaceLabel(Frame1, "lbProgress", 0, 55, 5000, 200, QString());
  lbProgress->setFont(StandInFont(8.25, true));
  ColourProgressStrip();
  lbProgress->setAutoFillBackground(true);
  lbProgress->setAccessibleName(QString::fromUtf8(shown::kProgressName));

  List1 = Place<QListWidget>(this, "List1", 255, 1095, 4800, 2595);
  List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  List1->setDragDropMode(QAbstractItemView::DragOnly);
  List1->setAccessibleName(QString::fromUtf8(shown::kReportName));
  AddReportCopy(*List1, [this](const QString& told) { speech_->Announce(told); });

  txFactors = Place<QLineEdit>(this, "txFactors", 240, 3840, 4815, 495);
  txFactors->setFont(StandInFont(12, true));
  ColourFactorBox();
  txFactors->setDragEnabled(true);
  txFactors->setAccessibleName(QString::fromUtf8(shown::kFactorsName));

  Frame2 = PlaceFrame(this, "Frame2", 40, 4460, 2605, 400);
  Label1 = PlaceLabel(Frame2, "Label1", 240, 0, 2505, 500, QString());
  // No spoken name of its own: screen readers read the hint it shows.

  txCenter = Place<QLineEdit>(this, "txCenter", 5520, 4400, 1320, 315);
  txCenter->setText(QString::fromLatin1(kRunPhrases.defaultCenter));
  txCenter->setAccessibleName(QString::fromUtf8(shown::kStartFactorName));

  lbDiff = PlaceLiveBox(this, "lbDiff", 1080, QString::fromUtf8(shown::kDifferenceName));
  lbSqr = PlaceLiveBox(this, "lbSqr", 2160, QString::fromUtf8(shown::kRootName));
  Label2 = PlaceLabel(this, "Label2", 5520, 720, 2055, 375, QString::fromUtf8(shown::kDifferenceLabel));
  lbPsq = PlaceLiveBox(this, "lbPsq", 3240, QString::fromUtf8(shown::kSquareName));
  Label3 = PlaceLabel(this, "Label3", 5520, 1850, 2175, 255, QString::fromUtf8(shown::kRootLabel));
  Label4 = PlaceLabel(this, "Label4", 5520, 2930, 2295, 255, QString::fromUtf8(shown::kSquareLabel));
  Label6 = PlaceLabel(this, "Label6", 5520, 4080, 2000, 255, QString::fromUtf8(shown::kStartFactorLabel));
  Label6->setBuddy(txCenter);

  Frame3 = PlaceFrame(this, "Frame3", 7080, 205, 1215, 495);
  Command3 = Place<QPushButton>(Frame3, "Command3", 0, 0, 1095, 420);
  ShowLiveDisplaySwitch();

  optSqr = Place<QRadioButton>(this, "optSqr", 7080, 4320, 855, 255);
  optSqr->setText(QString::fromUtf8(shown::kSquareRootModeCaption));
  optSqr->setChecked(true);
  optSqr->setAccessibleName(QString::fromUtf8(shown::kSquareRootModeName));
  optPer = Place<QRadioButton>(this, "optPer", 7080, 4680, 855, 255);
  optPer->setText(QString::fromUtf8(shown::kPercentModeCaption));
  optPer->setAccessibleName(QString::fromUtf8(shown::kPercentModeName));
  for (QRadioButton* option : {optSqr, optPer}) {
    option->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));  // caption fits
  }
  BuildSpeech();

  auto* options = new QButtonGroup(this);
  options->addButton(optSqr);
  options->addButton(optPer);

  connect(txN, &QLineEdit::textChanged, this, &Form1::NumberChanged);
  connect(Command1, &QPushButton::clicked, this, &Form1::FactorClicked);
  connect(Command2, &QPushButton::clicked, this, &Form1::NewNumberClicked);
  connect(Command3, &QPushButton::clicked, this, &Form1::LiveUpdateClicked);
  connect(optSqr, &QRadioButton::clicked, this, &Form1::OptionClicked);
  connect(optPer, &QRadioButton::clicked, this, &Form1::OptionClicked);
}

void Form1::ColourFactorBox() {
  // The highlight colour stands for the active title bar's; in a dark scheme
  // it may not read on the box's background.
  QPalette factors = txFactors->palette();
  // Read from the window, which the box takes its background from: the box
  // itself hears of a new palette after the window does.
  factors.setColor(QPalette::Text, ReadableOn(palette().color(QPalette::Highlight), palette().color(QPalette::Base)));
  // This sends the palette change to the box and not to the window, so changeEvent does not call
  // back into this method.
  txFactors->setPalette(factors);
}

void Form1::ColourProgressStrip() {
  // Bright green marks on the scheme's lightest colour; on a light scheme
  // they are darkened until they read as a graphic does, at 3:1.
  constexpr double kGraphicRatio = 3.0;
  QPalette strip = lbProgress->palette();
  const QColor background = palette().color(QPalette::Light);
  strip.setColor(QPalette::Window, background);
  strip.setColor(QPalette::WindowText, ReadableOn(QColor(0, 255, 0), background, kGraphicRatio));
  lbProgress->setPalette(strip);
}

void Form1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && txFactors != nullptr) {
    ColourFactorBox();
    ColourProgressStrip();
  }
}

bool Form1::IsSettingsControl(const QWidget& control) const {
  const QWidget* const settings[] = {txCenter, lbDiff, lbSqr, lbPsq, Command3, optSqr, optPer};
  return std::find(std::begin(settings), std::end(settings), &control) != std::end(settings);
}

void Form1::SetTabOrder() {
  QWidget* const order[] = {txN,    Command2, Command1, List1,    txFactors, txCenter,
                            lbDiff, lbSqr,    lbPsq,    Command3, optSqr,    optPer};
  // Each call puts the second control right after the first, so the pairs must run from front to
  // back: txN to Command2, then Command2 to Command1, and so on to optPer. Starting at 1 gives
  // every step a predecessor.
  for (std::size_t i = 1; i < std::size(order); ++i) {
    setTabOrder(order[i - 1], order[i]);
  }
}

}  // namespace quorbel
