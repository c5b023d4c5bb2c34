#pragma once

#include "numbers/decimal.h"
#include "primality/random_source.h"
#include "pump/event_pump.h"

namespace quorbel {

// How the powers a^(k d) of a witness trial are reached. Both give the same
// verdict for every n and every witness.
enum class Powering {
  // Two-word Montgomery arithmetic for odd whole n from 3 to 2^92, where the
  // powers of the walk come back exact, after a screen by the small prime
  // factors of n that settles most failing trials; above 2^92 only the first
  // step of each trial (FirstHexPowerPasses); the walk's steps elsewhere.
  kNative,
  // ModPowHex on hexadecimal texts at every step, as the steps are written:
  // the reference the native powering is checked and measured against.
  kWalk,
};

// Randomized test of the Miller-Rabin kind with five witness trials: with
// n - 1 = 2^s d and d odd, a trial raises a random witness a to the powers
// k d for k = 1 to 2^s and passes at the first k where the power is n - 1,
// or where it is 1 at k = 1. Never calls a prime composite.
//
// An empty n becomes Decimal 0 in the caller's variable. 2 is prime and 4
// composite without a draw; below 2 nothing is prime. Otherwise the random
// source is reseeded once and drawn once per trial; the pump gets a turn
// after every step that does not pass and between trials, besides the turns
// of each exponentiation. RunError(Overflow) when n - 1 is divisible by 2^31,
// from the conversion of 2^s to a 32-bit integer in the first trial.
bool IsProbablePrime(Decimal& n, RandomSource& random, EventPump& pump, Powering powering = Powering::kNative);

}  // namespace quorbel
