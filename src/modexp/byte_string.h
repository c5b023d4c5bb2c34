#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pump/event_pump.h"

namespace quorbel {

// A whole number in base 256, most significant byte at index 0.
using ByteString = std::vector<std::uint8_t>;

// base^exponent mod modulus on hexadecimal texts (see hex_conversions.h);
// exact when base < modulus and modulus >= 2. Zero gives "". The pump gets one
// turn per squaring. A character that is not a hexadecimal digit raises
// RunError(InvalidArgument).
std::string ModPowHex(const std::string& base, const std::string& exponent, const std::string& modulus,
                      EventPump& pump);
// The same through the byte-string steps alone, for operands of any width;
// ModPowHex takes it for a modulus of 2^127 or more and for operands outside
// its conditions.
std::string ModPowHexByBytes(const std::string& base, const std::string& exponent, const std::string& modulus,
                             EventPump& pump);

// Byte-string steps; every operand has length l. The first two operands of
// ModPowBytes and ModMulBytes are copied; the others change their first operand in place.
// An operand shorter than l raises RunError(SubscriptOutOfRange); ResizeBytes
// to a shorter length raises RunError(InvalidArgument).
ByteString ModPowBytes(const ByteString& base, const ByteString& exponent, const ByteString& modulus, int l,
                       EventPump& pump);
ByteString ModMulBytes(const ByteString& a, const ByteString& b, const ByteString& modulus, int l);
void ModAddBytes(ByteString& x, const ByteString& y, const ByteString& modulus, int l);
void SubBytes(ByteString& x, const ByteString& m, int l);
void ShiftRightBytes(ByteString& s);
bool IsZeroBytes(const ByteString& s, int n);
void ResizeBytes(ByteString& s, int n);

}  // namespace quorbel
