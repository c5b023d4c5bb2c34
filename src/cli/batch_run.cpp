#include "cli/batch_run.h"

#include <algorithm>
#include <csignal>
#include <iostream>
#include <new>
#include <optional>

#include "cli/address_limit.h"
#include "cli/command_line_phrases.h"
#include "cli/factor_listing.h"
#include "cli/interrupt_flag.h"
#include "cli/output_sink.h"
#include "cli/progress_ticker.h"
#include "numbers/run_error.h"

namespace quorbel {
namespace {

void OutputAll(const LineSource& source, const LineToOutput& toOutput, int jobs, OutputSink& sink) {
  // Workers that would not all fit a memory limit are not started: each
  // needs its stacks and arena, and a worker short of them fails its numbers.
  jobs = std::min(jobs, WorkersWithinAddressLimit());
  if (jobs == 1) {
    OutputInTurn(source, toOutput, sink);
  } else {
    OutputInParallel(source, toOutput, jobs, sink);
  }
}

}  // namespace

ExitStatus RunBatch(const LineSource& source, const RunSettings& settings, OutputForm form, int jobs) {
  const LineToOutput toOutput = [&settings, form](const std::string& line, std::uint64_t position) {
    if (form == OutputForm::kFactors) return FactorListingForLine(line);
    return OutputForLineOrFailure(line, position, settings, form == OutputForm::kJson);
  };
  ProgressMeter* const progress = settings.progress;
  const LineSource counted{[&source, progress] {
                             std::optional<std::string> line = source.next();
                             if (line && progress != nullptr) progress->LineRead();
                             return line;
                           },
                           source.ready, source.several};
  // JSON objects and factor lists name their numbers themselves.
  OutputSink sink(form == OutputForm::kReport ? source.several : std::function<bool()>(), progress);
  std::optional<RunError> failure;
  {
    std::optional<ProgressTicker> ticker;
    if (progress != nullptr) ticker.emplace(*progress);
    try {
      OutputAll(counted, toOutput, jobs, sink);
    } catch (const std::bad_alloc&) {
      failure = RunError(ErrorNumber::kOutOfMemory);
    } catch (const RunError& error) {
      failure = error;
    }
  }  // the progress line is off the terminal before the last words
  if (failure) {
    // Outside any one number's run: the reports printed so far stay whole,
    // and nothing more is printed.
    std::cerr << kCommandLinePhrases.messagePrefix << failure->Description() << '\n';
    return kSomeFailed;
  }
  if (!InterruptRequested()) return sink.Status();
  InterruptHonoured();
  std::cerr << InterruptMessage(InterruptSignal());
  switch (InterruptSignal()) {
    case SIGHUP: return kHungUp;
    case SIGTERM: return kTerminated;
    default: return kInterrupted;
  }
}

}  // namespace quorbel
