// The factor box's text and the progress marks: their own colour where it
// reads on their background, else a shade of it that does.
#include "window/readable_colour.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

#include "window_fixture.h"

namespace quorbel {
namespace {

// 21 and 1 are the ends of the scale. The grey lies just above the 4.5 asked of text below, and
// the light blue under it, which is why the next test expects that blue to be darkened.
TEST(ReadableColourTest, ContrastRatiosOfKnownPairs) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
  EXPECT_NEAR(ContrastRatio(QColor(0x30, 0x8c, 0xc6), Qt::white), 3.69, 0.01);
}

TEST(ReadableColourTest, KeepsAReadableColourAndShadesAnUnreadableOneJustEnough) {
  const struct {
    QColor text;
    QColor background;
  } cases[] = {
      {QColor(0x00, 0x00, 0x80), Qt::white},                 // dark blue on white: kept
      {QColor(0x30, 0x8c, 0xc6), Qt::white},                 // light blue on white: darkened
      {QColor(0x2a, 0x4a, 0x8a), QColor(0x23, 0x26, 0x29)},  // dark blue on dark grey: lightened
      {QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)},  // grey on the same grey
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.name().toStdString() + " on " + c.background.name().toStdString());
    const QColor shade = ReadableOn(c.text, c.background);
    EXPECT_GE(ContrastRatio(shade, c.background), 4.5);
    // A colour that already reads has to come back unchanged, and there is no shade to examine.
    if (ContrastRatio(c.text, c.background) >= 4.5) {
      EXPECT_EQ(shade, c.text);
      continue;
    }
    // Rounding to whole colour components can shift the hue a little, hence the tolerance. Greys
    // have no hue and give -1 on both sides.
    EXPECT_NEAR(shade.hslHue(), c.text.hslHue(), 2) << "same hue";
    // Takes the shade one step of lightness back towards the original colour, down if it was
    // lightened and up if darkened. That neighbour has to fall short of 4.5, which proves that the
    // shade stopped at the first one that reads.
    const QColor oneStepBack = QColor::fromHsl(shade.hslHue(), shade.hslSaturation(),
                                               shade.lightness() + (shade.lightness() > c.text.lightness() ? -1 : 1));
    EXPECT_LT(ContrastRatio(oneStepBack, c.background), 4.5) << "no further than needed";
  }
}

TEST_F(WindowTest, FactorBoxReadsInADarkPalette) {
  const QPalette before = form.palette();
  QPalette dark = before;
  dark.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
  dark.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
  dark.setColor(QPalette::Text, QColor(0xef, 0xf0, 0xf1));
  dark.setColor(QPalette::Highlight, QColor(0x2a, 0x4a, 0x8a));
  form.setPalette(dark);
  // A copy taken while the dark palette is in force, so the old palette can go back before the
  // checks, and the last one can ask the box afresh.
  const QPalette factors = Box("txFactors").palette();
  const QColor text = factors.color(QPalette::Text);
  form.setPalette(before);

  // The premise of the test: the highlight colour itself does not read on the dark base, so the
  // box has to use a shade of it.
  EXPECT_LT(ContrastRatio(dark.color(QPalette::Highlight), dark.color(QPalette::Base)), 4.5);
  EXPECT_GE(ContrastRatio(text, factors.color(QPalette::Base)), 4.5);
  EXPECT_EQ(factors.color(QPalette::Base), dark.color(QPalette::Base));
  EXPECT_NEAR(text.hslHue(), dark.color(QPalette::Highlight).hslHue(), 2) << "a shade of the highlight colour";
  EXPECT_EQ(Box("txFactors").palette().color(QPalette::Text),
            ReadableOn(before.color(QPalette::Highlight), before.color(QPalette::Base)))
      << "back to the light palette";
}

TEST_F(WindowTest, ProgressMarksReadOnTheStripInEveryScheme) {
  const QPalette before = form.palette();
  const struct {
    const char* scheme;
    QColor light;
    bool green;  // the marks' own colour already reads
  } cases[] = {{"white", Qt::white, false},
               {"light grey", QColor(0xf0, 0xf0, 0xf0), false},
               {"dark", QColor(0x40, 0x45, 0x4b), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scheme);
    QPalette scheme = before;
    scheme.setColor(QPalette::Light, c.light);
    form.setPalette(scheme);
    const QPalette strip = Get<QLabel>("lbProgress").palette();
    EXPECT_EQ(strip.color(QPalette::Window), c.light);
    // The marks need a ratio of 3, less than the 4.5 asked of text. Pure green gives about 1.4 on
    // white and has to be darkened, but about 7 on the dark strip, where it is kept.
    EXPECT_GE(ContrastRatio(strip.color(QPalette::WindowText), c.light), 3.0);
    EXPECT_EQ(strip.color(QPalette::WindowText) == QColor(0, 255, 0), c.green);
    // Hue 120 is green, so a darkened mark has to stay green too.
    EXPECT_EQ(strip.color(QPalette::WindowText).hslHue(), 120);
  }
  form.setPalette(before);
}

}  // namespace
}  // namespace quorbel
