#include "modexp/hex_conversions.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "hex_walk_reference.h"
#include "modexp/hex_words.h"
#include "numbers/run_error.h"
#include "support/run_error_check.h"

namespace quorbel {
namespace {

using testing::WalkedDecToHex;
using testing::WalkedHexToDec;

Decimal Whole(UInt128 x) { return Decimal::FromParts(x, 0, false); }

constexpr UInt128 kTenTo27 = static_cast<UInt128>(1'000'000'000'000'000'000ULL) * 1'000'000'000ULL;
constexpr UInt128 kOne = 1;

TEST(DecToHex, KnownValues) {
  struct Case {
    Decimal x;
    const char* hex;
  };
  const Case cases[] = {
      {Decimal(), ""},
      {0, ""},
      {1, "1"},
      {15, "F"},
      {16, "10"},
      {255, "FF"},
      {256, "100"},
      {4096, "1000"},
      {Decimal::FromText("7.9"), "7"},
      {Decimal::FromParts(12300, 2, false), "7B"},  // 123.00: a whole number with a scale
      {Whole(kOne << 49), "2000000000000"},
      {Whole(kTenTo27 - 1), "33B2E3C9FD0803CE7FFFFFF"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecToHex(c.x), c.hex) << c.x.ToText();
    EXPECT_EQ(WalkedDecToHex(c.x), c.hex) << c.x.ToText();
  }
}

// Above (2^96 - 1) / 5 the halving of an odd value cannot keep its fraction:
// where the half rounds up (values of 3 mod 4) the steps write the bit 1 and
// go on from the half rounded up, and the direct conversion writes the same.
TEST(DecToHex, LargeOddValuesGiveTheDigitsTheHalvingWrites) {
  constexpr UInt128 kLargest = (kOne << 96) - 1;
  struct Case {
    UInt128 x;
    const char* hex;
  };
  const Case cases[] = {
      {kLargest - 1, "1000000000000000000000002"},  // 2^95 - 1 halves to 2^94
      {kLargest - 2, "1000000000000000000000005"},  // 2^95 - 1, 2^94
      {kLargest - 4, "1000000000000000000000005"},  // 2^96 - 5 halves to 2^95 - 2
      {kLargest / 5, "333333333333333333333333"},   // its half still holds 0.5
      {kLargest / 5 + 2, "333333333333333333333335"}, {kLargest / 5 + 4, "333333333333333333333339"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecToHex(Whole(c.x)), c.hex) << Whole(c.x).ToText();
    EXPECT_EQ(WalkedDecToHex(Whole(c.x)), c.hex) << Whole(c.x).ToText();
  }
  // The half of 2^96 - 1 rounds up to 2^95, and twice that overflows.
  for (const auto& convert : {DecToHex, WalkedDecToHex}) {
    try {
      convert(Whole(kLargest));
      ADD_FAILURE() << "2^96 - 1 was converted";
    } catch (const RunError& error) {
      EXPECT_EQ(error.Number(), static_cast<int>(ErrorNumber::kOverflow));
    }
  }
  std::mt19937_64 rng(96);
  int shifted = 0;
  for (int i = 0; i < 20000; ++i) {
    // Around the first value whose half rounds, and over the range above it.
    const UInt128 x = i < 64 ? kLargest / 5 - 32 + static_cast<UInt128>(i)
                             : kLargest - 1 - ((static_cast<UInt128>(rng()) << 64 | rng()) % (kLargest / 2));
    const std::string steps = WalkedDecToHex(Whole(x));
    ASSERT_EQ(DecToHex(Whole(x)), steps) << Whole(x).ToText();
    if (ParseHexWords(steps) != x) ++shifted;
  }
  EXPECT_GT(shifted, 2000);
}

TEST(DecToHex, NegativeNumbersRaiseInvalidArgument) {
  for (const char* text : {"-1", "-0.5", "-79228162514264337593543950335"}) {
    EXPECT_EQ(testing::RaisedErrorNumber([&] { DecToHex(Decimal::FromText(text)); }), testing::kInvalidArgument)
        << text;
  }
}

TEST(HexToDec, KnownValues) {
  const std::string f23(23, 'F');
  struct Case {
    std::string text;
    Decimal value;
  };
  const Case cases[] = {
      {"", 0},
      {"FF", 255},
      {"ff", 255},
      {"&hFF", 255},
      {"&Hff", 255},
      {"&h", 0},
      {"1G", 16},  // G counts as the digit 0
      {"&hx7", 7},
      {"h7", 7},
      {"4000000000000", Whole(kOne << 50)},
      {"2000000000001", Whole((kOne << 49) + 1)},
      {f23, Whole((kOne << 92) - 1)},
      {"&h" + f23, Whole((kOne << 92) - 1)},
      {"000000000000000000000FF", 255},
  };
  for (const Case& c : cases) {
    const Decimal fast = HexToDec(c.text);
    const Decimal steps = WalkedHexToDec(c.text);
    EXPECT_FALSE(fast.IsEmpty()) << c.text;
    EXPECT_EQ(fast.ToText(), c.value.ToText()) << c.text;
    EXPECT_EQ(steps.ToText(), c.value.ToText()) << c.text;
  }
}

TEST(HexToDec, MoreThanTwentyThreeDigitsGiveTheEmptyValue) {
  for (const std::string& text : {std::string(24, '1'), "&h" + std::string(24, '0'), std::string(40, 'F')}) {
    EXPECT_TRUE(HexToDec(text).IsEmpty()) << text;
    EXPECT_TRUE(WalkedHexToDec(text).IsEmpty()) << text;
    EXPECT_EQ(HexToDec(text), Decimal(0));
  }
}

// Random whole numbers below 10^27, spread over all widths so that values above
// 2^49 and 2^64 are well represented.
UInt128 RandomWhole(std::mt19937_64& rng) {
  const UInt128 wide = (static_cast<UInt128>(rng()) << 64 | rng()) % kTenTo27;
  return wide >> (rng() % 90);
}

TEST(HexConversions, RoundTripBelowTenToThe27) {
  std::mt19937_64 rng(27);
  for (const UInt128 x : {UInt128{0}, kOne << 49, (kOne << 49) + 1, (kOne << 50) - 1, kTenTo27 - 1}) {
    EXPECT_EQ(HexToDec(DecToHex(Whole(x))), Whole(x));
  }
  for (int i = 0; i < 100000; ++i) {
    const Decimal x = Whole(RandomWhole(rng));
    ASSERT_EQ(HexToDec(DecToHex(x)), x) << x.ToText();
  }
}

TEST(HexConversions, DirectConversionsAgreeWithTheSteps) {
  std::mt19937_64 rng(2049);
  const std::string alphabet = "0123456789abcdefABCDEFgG &h-.";
  for (int i = 0; i < 10000; ++i) {
    const Decimal x = Whole(RandomWhole(rng));
    ASSERT_EQ(DecToHex(x), WalkedDecToHex(x)) << x.ToText();

    std::string text = (i % 3 == 0) ? "&h" : (i % 3 == 1) ? "&H" : "";
    const std::size_t length = rng() % 26;
    for (std::size_t k = 0; k < length; ++k) text += alphabet[rng() % alphabet.size()];
    const Decimal fast = HexToDec(text);
    const Decimal steps = WalkedHexToDec(text);
    ASSERT_EQ(fast.IsEmpty(), steps.IsEmpty()) << text;
    ASSERT_EQ(fast.ToText(), steps.ToText()) << text;
  }
}

TEST(HexToBytes, KnownTexts) {
  struct Case {
    const char* text;
    std::optional<ByteString> bytes;
  };
  const Case cases[] = {
      {"", ByteString{0}},
      {"7", ByteString{0, 7}},
      {"ABC", ByteString{0, 0x0A, 0xBC}},
      {"abc", ByteString{0, 0x0A, 0xBC}},
      {"FF", ByteString{0, 0xFF}},
      {"00fF10", ByteString{0, 0, 0xFF, 0x10}},
      {"12G4", std::nullopt},
      {"&h12", std::nullopt},
      {" 1", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(HexToBytes(c.text), c.bytes) << c.text;
}

TEST(BytesToHex, TwoDigitsPerByte) {
  EXPECT_EQ(BytesToHex(ByteString{0, 0x0A, 0xBC}), "000ABC");
  EXPECT_EQ(BytesToHex(ByteString{0}), "00");
  EXPECT_EQ(BytesToHex(ByteString{}), "");
  EXPECT_EQ(BytesToHex(ByteString{0xF0, 0x0F, 0x9A}), "F00F9A");
}

}  // namespace
}  // namespace quorbel
