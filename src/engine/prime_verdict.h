#pragma once

#include "engine/run_request.h"
#include "numbers/decimal.h"
#include "primality/probable_prime.h"

namespace quorbel {

// The run's primality verdict on a value, with the request's random source
// and event pump. Takes a copy, so a nested run that changes the caller's
// value during a pump turn cannot change the number under test.
inline bool JudgedPrime(Decimal n, const RunRequest& run) { return IsProbablePrime(n, run.random, run.pump); }

}  // namespace quorbel
