#pragma once

#include "engine/run_host.h"
#include "numbers/decimal.h"
#include "primality/probable_prime.h"

namespace quorbel {

// The run's primality verdict on a value, with the host's random source and
// event pump. Takes a copy, so a nested run that changes the caller's value
// during a pump turn cannot change the number under test.
inline bool JudgedPrime(Decimal n, const RunHost& host) { return IsProbablePrime(n, host.inputs.Random(), host.pump); }

}  // namespace quorbel
