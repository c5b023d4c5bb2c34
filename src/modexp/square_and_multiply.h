#pragma once

#include "pump/event_pump.h"

namespace quorbel {

// base^exponent by square-and-multiply from the lowest exponent bit upwards,
// in any ring that offers One(), Multiply(a, b) and Square(a). The pump gets
// one turn after every squaring: one turn fewer than the exponent has
// significant bits, none for the exponents 0 and 1.
template <class Ring, class Value, class Exponent>
Value SquareAndMultiply(const Ring& ring, Value base, Exponent exponent, EventPump& pump) {
  Value result = ring.One();
  while (true) {
    if ((exponent & 1) != 0) result = ring.Multiply(result, base);
    exponent >>= 1;
    if (exponent == 0) break;
    base = ring.Square(base);
    pump.Turn();
  }
  return result;
}

}  // namespace quorbel
