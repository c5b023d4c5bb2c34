#include "modexp/byte_string.h"

#include <gtest/gtest.h>

#include "numbers/run_error.h"
#include "support/counting_pump.h"
#include "support/run_error_check.h"

namespace quorbel {
namespace {

using testing::CountingPump;

TEST(WalkedModPowHex, KnownPowers) {
  struct Case {
    const char* base;
    const char* exponent;
    const char* modulus;
    const char* power;
  };
  const Case cases[] = {
      {"2", "A", "3E9", "17"},     // 2^10 mod 1001 = 23
      {"2", "3E8", "3E9", "232"},  // 2^1000 mod 1001 = 562; the base is shorter
      {"3", "4", "9", ""},         // 81 mod 9 = 0
      {"5", "1", "7", "5"},
      {"5", "", "7", "1"},  // the empty text is the exponent 0
      {"0", "0", "2", "1"},
      {"0", "5", "9", ""},
      {"00FF", "02", "0100", "1"},  // leading zeros are ignored, 255^2 mod 256
      {"abc", "3", "FFF", "6C9"},   // lower-case digits read
      // 2^89 - 1 is prime: Fermat's little theorem for bases 2, 3 and 5.
      {"2", "1FFFFFFFFFFFFFFFFFFFFFE", "1FFFFFFFFFFFFFFFFFFFFFF", "1"},
      {"3", "1FFFFFFFFFFFFFFFFFFFFFE", "1FFFFFFFFFFFFFFFFFFFFFF", "1"},
      {"5", "1FFFFFFFFFFFFFFFFFFFFFE", "1FFFFFFFFFFFFFFFFFFFFFF", "1"},
  };
  for (const Case& c : cases) {
    NoEventPump pump;
    SCOPED_TRACE(std::string(c.base) + "^" + c.exponent + " mod " + c.modulus);
    EXPECT_EQ(ModPowHexByBytes(c.base, c.exponent, c.modulus, pump), c.power);
    EXPECT_EQ(ModPowHex(c.base, c.exponent, c.modulus, pump), c.power);
  }
}

TEST(WalkedModPowHex, TextThatIsNotHexadecimalRaisesInvalidArgument) {
  NoEventPump pump;
  for (const char* bad : {"12G4", "-1", " 5"}) {
    EXPECT_EQ(testing::RaisedErrorNumber([&] { ModPowHex("2", bad, "7", pump); }), testing::kInvalidArgument) << bad;
  }
}

TEST(ModPowBytes, TurnsThePumpOncePerSquaring) {
  const ByteString base = {0, 0, 3};
  const ByteString modulus = {0, 0xFF, 0xF1};
  struct Case {
    ByteString exponent;
    int turns;
  };
  const Case cases[] = {{{0, 0, 0}, 0},    {{0, 0, 1}, 0}, {{0, 0, 2}, 1},       {{0, 0, 3}, 1},
                        {{0, 0, 0xFF}, 7}, {{0, 1, 0}, 8}, {{0, 0xFF, 0xFF}, 15}};
  for (const Case& c : cases) {
    CountingPump pump;
    ModPowBytes(base, c.exponent, modulus, 3, pump);
    EXPECT_EQ(pump.turns, c.turns);
  }
}

TEST(ModPowBytes, CopiesItsOperands) {
  const ByteString base = {0, 0, 7};
  const ByteString exponent = {0, 0, 5};
  const ByteString modulus = {0, 0, 11};
  NoEventPump pump;
  EXPECT_EQ(ModPowBytes(base, exponent, modulus, 3, pump), (ByteString{0, 0, 10}));  // 7^5 mod 11
  EXPECT_EQ(base, (ByteString{0, 0, 7}));
  EXPECT_EQ(exponent, (ByteString{0, 0, 5}));
  ByteString a = {0, 0x12, 0x34};
  const ByteString b = {0, 0x0F, 0x00};
  EXPECT_EQ(ModMulBytes(a, b, ByteString{0, 0x40, 0x01}, 3), (ByteString{0, 0x07, 0xBC}));  // 4660*3840 mod 16385
  EXPECT_EQ(a, (ByteString{0, 0x12, 0x34}));
}

TEST(ModAddBytes, ReachingTheModulusSubtractsIt) {
  const ByteString modulus = {0, 0x01, 0x00};
  ByteString x = {0, 0x00, 0xFF};
  ModAddBytes(x, ByteString{0, 0, 1}, modulus, 3);
  EXPECT_EQ(x, (ByteString{0, 0, 0}));
  x = {0, 0x00, 0xFE};
  ModAddBytes(x, ByteString{0, 0, 1}, modulus, 3);
  EXPECT_EQ(x, (ByteString{0, 0x00, 0xFF}));
}

TEST(ModAddBytes, DoublesInPlaceWhenGivenItself) {
  const ByteString modulus = {0, 0x03, 0xE9};  // 1001
  ByteString x = {0, 0x03, 0x00};              // 768
  ModAddBytes(x, x, modulus, 3);
  EXPECT_EQ(x, (ByteString{0, 0x02, 0x17}));  // 1536 - 1001 = 535
}

TEST(SubBytes, BorrowsAcrossBytes) {
  ByteString x = {0, 0x01, 0x00, 0x00};
  SubBytes(x, ByteString{0, 0x00, 0x00, 0x01}, 4);
  EXPECT_EQ(x, (ByteString{0, 0x00, 0xFF, 0xFF}));
}

TEST(ShiftRightBytes, HalvesTheWholeString) {
  ByteString s = {0x01, 0x00};
  ShiftRightBytes(s);
  EXPECT_EQ(s, (ByteString{0x00, 0x80}));
  s = {0x00, 0x01};
  ShiftRightBytes(s);
  EXPECT_EQ(s, (ByteString{0x00, 0x00}));
  s = {0x03, 0x01, 0xFF};
  ShiftRightBytes(s);
  EXPECT_EQ(s, (ByteString{0x01, 0x80, 0xFF}));
}

TEST(IsZeroBytes, LooksOnlyAtTheFirstNBytes) {
  const ByteString s = {0, 0, 5};
  EXPECT_TRUE(IsZeroBytes(s, 0));
  EXPECT_TRUE(IsZeroBytes(s, -1));
  EXPECT_TRUE(IsZeroBytes(s, 2));
  EXPECT_FALSE(IsZeroBytes(s, 3));
  EXPECT_FALSE(IsZeroBytes(ByteString{7}, 1));
}

TEST(ResizeBytes, LengthensKeepingTheValue) {
  ByteString s = {0x00, 0x05};
  ResizeBytes(s, 4);
  EXPECT_EQ(s, (ByteString{0, 0, 0, 5}));
  ResizeBytes(s, 4);
  EXPECT_EQ(s, (ByteString{0, 0, 0, 5}));
  EXPECT_THROW(ResizeBytes(s, 3), RunError);
}

TEST(ByteSteps, ShortOperandsRaiseSubscriptOutOfRange) {
  ByteString x = {0, 1};
  NoEventPump pump;
  EXPECT_THROW(ModAddBytes(x, ByteString{0, 1, 2}, ByteString{0, 9, 9}, 3), RunError);
  EXPECT_THROW(IsZeroBytes(x, 3), RunError);
  EXPECT_THROW(ModPowBytes(x, x, x, 3, pump), RunError);
}

}  // namespace
}  // namespace quorbel
