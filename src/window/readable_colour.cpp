/*
 * Measures the contrast of two colours and shifts a text colour's lightness step by step to raise
 * its contrast with a background.
 */
#include "window/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace quorbel {

namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

}  // namespace

double ContrastRatio(const QColor& one, const QColor& other) {
  const double a = Luminance(one);
  const double b = Luminance(other);
  // The lighter one goes on top, so the order of the arguments does not matter: white and black
  // give 1.05 / 0.05 = 21, equal colours 1.
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableOn(const QColor& text, const QColor& background, double leastRatio) {
  if (ContrastRatio(text, background) >= leastRatio) {
    return text;
  }
  // Toward white on a background darker than the middle grey, else toward black.
  const bool lighten = ContrastRatio(Qt::white, background) >= ContrastRatio(Qt::black, background);
  const QColor hsl = text.toHsl();
  int lightness = hsl.lightness();
  QColor shade = text;
  while (ContrastRatio(shade, background) < leastRatio && lightness > 0 && lightness < 255) {
    lightness += lighten ? 1 : -1;
    // Each shade is built from the first conversion, not from the last shade, so rounding does not
    // pile up.
    shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, hsl.alpha());
  }
  return shade;
}

}  // namespace quorbel
