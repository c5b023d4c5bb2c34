#include "modexp/byte_string.h"

#include <cstddef>

#include "numbers/run_error.h"

namespace quorbel {
namespace {

// Every index the steps touch lies below l; a shorter operand is an index
// outside the array.
void RequireLength(const ByteString& s, int l) {
  if (l < 1 || s.size() < static_cast<std::size_t>(l)) throw RunError(ErrorNumber::kSubscriptOutOfRange);
}

bool LastByteIsOdd(const ByteString& s, int l) { return (s[l - 1] & 1) != 0; }

}  // namespace

ByteString ModPowBytes(const ByteString& base, const ByteString& exponent, const ByteString& modulus, int l,
                       EventPump& pump) {
  RequireLength(base, l);
  RequireLength(exponent, l);
  RequireLength(modulus, l);
  ByteString r(l, 0);
  r[l - 1] = 1;
  ByteString x = base;
  ByteString y = exponent;
  for (int pass = 0; pass < 8 * l; ++pass) {
    if (LastByteIsOdd(y, l)) r = ModMulBytes(r, x, modulus, l);
    ShiftRightBytes(y);
    if (IsZeroBytes(y, l)) break;
    x = ModMulBytes(x, x, modulus, l);
    pump.Turn();
  }
  return r;
}

ByteString ModMulBytes(const ByteString& a, const ByteString& b, const ByteString& modulus, int l) {
  RequireLength(a, l);
  RequireLength(b, l);
  ByteString s(l, 0);
  ByteString p = a;  // the multiplier, read from its lowest bit
  ByteString q = b;  // the multiplicand, doubled at every step
  for (int pass = 0; pass < 8 * l; ++pass) {
    if (LastByteIsOdd(p, l)) ModAddBytes(s, q, modulus, l);
    ShiftRightBytes(p);
    if (IsZeroBytes(p, l)) break;
    ModAddBytes(q, q, modulus, l);
  }
  return s;
}

void ModAddBytes(ByteString& x, const ByteString& y, const ByteString& modulus, int l) {
  RequireLength(x, l);
  RequireLength(y, l);
  RequireLength(modulus, l);
  int carry = 0;
  for (int i = l - 1; i >= 0; --i) {
    const int t = x[i] + y[i] + carry;  // y[i] is read before x[i] is written, so y may be x
    x[i] = static_cast<std::uint8_t>(t % 256);
    carry = t / 256;
  }
  int i = 0;
  while (i <= l - 2 && x[i] == modulus[i]) ++i;
  if (x[i] >= modulus[i]) SubBytes(x, modulus, l);
}

void SubBytes(ByteString& x, const ByteString& m, int l) {
  RequireLength(x, l);
  RequireLength(m, l);
  int borrow = 0;
  for (int i = l - 1; i >= 0; --i) {
    int t = x[i] - m[i] - borrow;
    borrow = t < 0 ? 1 : 0;
    if (t < 0) t += 256;
    x[i] = static_cast<std::uint8_t>(t);
  }
}

void ShiftRightBytes(ByteString& s) {
  int carry = 0;
  for (std::uint8_t& byte : s) {
    const int t = carry + byte;
    byte = static_cast<std::uint8_t>(t / 2);
    carry = (t % 2 != 0) ? 256 : 0;
  }
}

bool IsZeroBytes(const ByteString& s, int n) {
  if (n > 0 && s.size() < static_cast<std::size_t>(n)) throw RunError(ErrorNumber::kSubscriptOutOfRange);
  for (int i = n - 1; i >= 0; --i) {
    if (s[i] != 0) return false;
  }
  return true;
}

void ResizeBytes(ByteString& s, int n) {
  if (n < 0 || static_cast<std::size_t>(n) < s.size()) throw RunError(ErrorNumber::kInvalidArgument);
  s.insert(s.begin(), static_cast<std::size_t>(n) - s.size(), 0);
}

}  // namespace quorbel
