#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "cli/number_result.h"
#include "engine/prime_factor_source.h"

namespace quorbel {

// One input line turned into what the command line prints for it.
struct LineOutput {
  std::string out;  // for standard output: the whole report
  // The line that names the number above its plain report when there are
  // several: "==> 91 <==".
  std::string heading;
  std::string err;  // for standard error: what went wrong, if anything
  bool failed = false;
  bool interrupted = false;  // the run was stopped by a signal: never printed
};

// What a report's seconds are read from.
using WorkClock = std::function<std::chrono::steady_clock::time_point()>;
std::chrono::steady_clock::time_point SteadyNow();

// Factors the position-th line of the input (from 0) and writes its report,
// plain or as one JSON object, asking library for prime factors in the run
// and in the proof of prime_factors. The JSON seconds count the whole work
// for the number on clock, run and proof. The same for any thread that
// calls it.
LineOutput OutputForLine(const std::string& line, std::uint64_t position, const RunSettings& settings, bool json,
                         PrimeFactorSource& library = LibraryPrimeFactors(), const WorkClock& clock = SteadyNow);

// OutputForLine, with a failure that ends the number's run before its report
// is made (no memory left for it) told as that number's error.
LineOutput OutputForLineOrFailure(const std::string& line, std::uint64_t position, const RunSettings& settings,
                                  bool json);

}  // namespace quorbel
