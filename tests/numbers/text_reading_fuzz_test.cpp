/*
 * Feeds one corpus of texts to each number reader and checks that they agree with one another,
 * since random text has no expected value written down. Corpus joins hand-picked edge cases with
 * random texts from a fixed seed, so each run reads the same ones. For each text the strict Double
 * reading comes first, and IsNumericText, the lenient reading and the Decimal reading are then
 * held against it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "numbers/decimal.h"
#include "numbers/run_error.h"
#include "support/run_error_check.h"
#include "support/test_readings.h"

namespace quorbel {
namespace {

// Hand-picked texts at the edges of the number syntax, then random ones: texts
// made of the characters numbers are written with, and random bytes.
std::vector<std::string> Corpus() {
  // The entry built with an explicit length keeps its NUL, which a plain literal would lose.
  // Others sit at limits: 1e308 fits a Double and 2e308 does not, and
  // 79228162514264337593543950335 is 2^96 - 1, the largest Decimal coefficient.
  std::vector<std::string> corpus = {
      "",
      " ",
      "\t",
      "0",
      "-0",
      "+",
      "-",
      ".",
      "..",
      "1..2",
      "1.2.3",
      "e5",
      "1e",
      "1e+",
      "1e-5-",
      "--5",
      "+-5",
      "1,000",
      "1 000",
      "\xC2\xBD",
      "\xEF\xBC\x91",
      "1e999",
      "-1e999",
      "1e-999",
      "1e308",
      "2e308",
      "4.9e-324",
      "&h",
      "&H",
      "&hG",
      "&h-1",
      "-&h1",
      "&hFFFFFFFFFFFFFFFFFFFFFFFFFF",
      "&h" + std::string(400, 'F'),
      std::string(10000, '9'),
      "0." + std::string(10000, '0') + "1",
      "1e" + std::string(40, '9'),
      std::string("1\0", 2),
      std::string{'\x01', '5'},
      "5\x7F",
      "\n5",
      "5\r",
      "nan",
      "inf",
      "Infinity",
      "0x10",
      "1d5",
      "1E+05",
      "79228162514264337593543950335",
      "79228162514264337593543950336",
      "-79228162514264337593543950335.5",
  };
  std::mt19937_64 engine(31);
  const std::string alphabet = "0123456789+-.eE &hHabcdefABCDEF,\t";
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const auto length = engine() % 40;
    for (std::size_t j = 0; j < length; ++j) text += alphabet[engine() % alphabet.size()];
    corpus.push_back(text);
  }
  for (int i = 0; i < 5000; ++i) {
    std::string bytes;
    const auto length = engine() % 24;
    for (std::size_t j = 0; j < length; ++j) bytes += static_cast<char>(engine() % 256);
    corpus.push_back(bytes);
  }
  return corpus;
}

// Any exception other than RunError fails the test.
using testing::kOverflow;
using testing::kTypeMismatch;
using testing::RaisedErrorNumber;

TEST(TextReadingFuzzTest, EveryTextGivesAValueOrTheRightError) {
  for (const std::string& text : Corpus()) {
    SCOPED_TRACE(::testing::PrintToString(text));
    const bool numeric = IsNumericText(text);
    double strict = 0;
    const int strictError = RaisedErrorNumber([&] { strict = TextToDouble(text); });
    EXPECT_TRUE(strictError == 0 || strictError == kOverflow || strictError == kTypeMismatch);
    // A text counts as numeric exactly when the strict reading succeeds, so one that overflows
    // must not be reported as numeric.
    EXPECT_EQ(numeric, strictError == 0);
    double lenient = 0;
    const int lenientError = RaisedErrorNumber([&] { lenient = LenientTextToDouble(text); });
    // The lenient reading may overflow but must never report a type mismatch, even for text that
    // holds no number.
    EXPECT_TRUE(lenientError == 0 || lenientError == kOverflow);
    if (numeric) {
      EXPECT_TRUE(std::isfinite(strict));
      EXPECT_EQ(lenient, strict);
    }
    Decimal decimal;
    const int decimalError = RaisedErrorNumber([&] { decimal = Decimal::FromText(text); });
    // A Decimal can overflow where a Double does not: 2^96 is beyond its range but an ordinary
    // Double.
    EXPECT_TRUE(decimalError == 0 || decimalError == kOverflow || decimalError == kTypeMismatch);
    if (decimalError == 0) {
      // The Decimal rounds to 28 places, so it sits within a Double step or
      // 10^-28 of the Double reading.
      ASSERT_TRUE(numeric);
      const double difference = std::fabs(decimal.ToDouble() - strict);
      // The relative part covers large values: near 2^96 it allows about 2^45, four Double steps
      // of 2^43. The fixed part covers tiny ones such as 4.9e-324, which a Decimal rounds to 0.
      EXPECT_LE(difference, std::fabs(strict) * 0x1p-51 + 1e-28);
      EXPECT_EQ(Decimal::FromText(decimal.ToText()).ToText(), decimal.ToText());
    }
  }
}

}  // namespace
}  // namespace quorbel
