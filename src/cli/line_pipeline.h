#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "cli/line_output.h"
#include "cli/output_sink.h"

namespace quorbel {

// The lines to report: next() waits for the next line and gives nothing at
// the end; ready() tells whether next() would give one without waiting;
// several(), once next() has given a line, whether the reports go under
// headings, as they do when there can be more than one.
struct LineSource {
  std::function<std::optional<std::string>()> next;
  std::function<bool()> ready;
  std::function<bool()> several;
};

// Turns the position-th line (from 0) into its report; called on any worker.
using LineToOutput = std::function<LineOutput(const std::string& line, std::uint64_t position)>;

// At most this many lines per worker are read and not yet printed: enough
// that while one worker is on a slow number near the oldest unprinted line,
// the others still find lines to take and the reading thread seldom waits.
inline constexpr int kLinesInFlightPerWorker = 128;

// Reports every line of source on one thread, in turn.
void OutputInTurn(const LineSource& source, const LineToOutput& report, OutputSink& sink);

// Reports every line of source on up to `workers` factoring threads, started
// as lines wait for them. Each report goes to sink as soon as it and every
// report before it are done, in input order. Stops, printing nothing more,
// at an interrupt or a failed write.
void OutputInParallel(const LineSource& source, const LineToOutput& report, int workers, OutputSink& sink);

}  // namespace quorbel
