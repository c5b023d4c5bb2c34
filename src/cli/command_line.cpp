#include "cli/command_line.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_run.h"
#include "cli/command_line_phrases.h"
#include "cli/interrupt_flag.h"
#include "cli/number_source.h"
#include "cli/online_cores.h"
#include "cli/option_parser.h"
#include "cli/output_check.h"
#include "cli/progress_meter.h"
#include "cli/standard_streams.h"
#include "cli/terminal_width.h"
#include "cli/window_arguments.h"
#include "engine/run_phrases.h"
#include "factorization/prime_factors.h"
#include "numbers/decimal.h"
#include "numbers/run_error.h"

namespace quorbel {
namespace {

const CommandLinePhrases& phrases = kCommandLinePhrases;

// The start factor's default is the window's, whose settings open with it.
const std::array<CommandOption, 12> kOptions = {{
    {'h', "help", phrases.helpOption},
    {'v', "version", phrases.versionOption},
    {'\0', "report", phrases.reportOption},
    {'\0', "factors", phrases.factorsOption},
    {'\0', "center", phrases.centerOption, "TEXT", kRunPhrases.defaultCenter},
    {'\0', "percent", phrases.percentOption},
    {'\0', "walk", phrases.walkOption},
    {'\0', "seed", phrases.seedOption, "N"},
    {'j', "jobs", phrases.jobsOption, "N", "0"},
    {'\0', "json", phrases.jsonOption},
    {'\0', "progress", phrases.progressOption},
    {'\0', "no-progress", phrases.noProgressOption},
}};

// The options that shape a report, and so do not go with --factors.
constexpr std::array<std::string_view, 5> kReportOnly = {"center", "percent", "walk", "seed", "json"};

// A whole number in decimal digits only, up to the type's largest.
template <typename Unsigned>
std::optional<Unsigned> OptionValue(const std::string& text) {
  Unsigned value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12x" yields 12 with stop short of
  // end and is refused here. An overflow shows in error. The empty test must come before front(),
  // which needs a character.
  if (text.empty() || text.front() == '-' || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The progress line is for the eye: a write that fails is not tried again.
void WriteToStandardError(std::string_view text) {
  const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
  static_cast<void>(written);
}

// More workers than this would only share the same cores.
constexpr int kMostJobs = 1024;

int UsageError(const std::string& text) {
  if (!text.empty()) std::cerr << phrases.messagePrefix << text << '\n';
  std::cerr << phrases.tryHelp << '\n';
  return kUsageError;
}

// Whether the search can read the start factor: as a Decimal, or as a
// Double for a percentage. A value beyond the range is the search's own
// run-time error, met by each number.
bool CenterReads(const std::string& center, bool percent) {
  try {
    if (percent) {
      (void)TextToDouble(center);
    } else {
      (void)Decimal::FromText(center);
    }
  } catch (const RunError& error) {
    // Only text that is no number counts as unreadable; any other RunError lets the run start.
    return error.Number() != static_cast<int>(ErrorNumber::kTypeMismatch);
  }
  return true;
}

int Report(const ParsedArguments& arguments, bool inputClosed) {
  RunSettings settings;
  settings.center = arguments.Value("center");
  settings.percent = arguments.IsSet("percent");
  if (!CenterReads(settings.center, settings.percent)) {
    return UsageError(Filled(phrases.centerNotANumber, {settings.center}));
  }
  settings.walk = arguments.IsSet("walk");
  if (arguments.IsSet("seed")) {
    const std::optional<std::uint64_t> seed = OptionValue<std::uint64_t>(arguments.Value("seed"));
    if (!seed) return UsageError(Filled(phrases.seedNotWhole, {arguments.Value("seed")}));
    settings.seed = *seed;
  }

  const std::optional<unsigned> jobs = OptionValue<unsigned>(arguments.Value("jobs"));
  if (!jobs || *jobs > kMostJobs) {
    return UsageError(Filled(phrases.jobsOutOfRange, {std::to_string(kMostJobs), arguments.Value("jobs")}));
  }

  if (arguments.IsSet("progress") && arguments.IsSet("no-progress")) {
    return UsageError(std::string(phrases.progressBoth));
  }
  // Shown where someone watches: on a terminal, unless asked otherwise.
  const bool progressShown =
      arguments.IsSet("progress") || (!arguments.IsSet("no-progress") && isatty(STDERR_FILENO) == 1);
  ProgressMeter progress([](std::string_view text) { WriteToStandardError(text); },
                         [] { return std::chrono::steady_clock::now(); },
                         [] { return TerminalColumns(STDERR_FILENO); });
  if (progressShown) settings.progress = &progress;

  const std::vector<std::string>& numbers = arguments.Positional();
  NumberSource source(numbers, inputClosed, settings.progress);
  InstallInterruptHandler();
  // Left to the program, one worker per core.
  int workers = *jobs == 0 ? OnlineCores() : static_cast<int>(*jobs);
  // Typed numbers are factored in turn: each line's reports come before the
  // next line is asked for, so no report or progress line cuts into typing.
  if (source.Typed()) workers = 1;
  // No more workers than numbers given: one number is factored on the
  // reading thread, without a worker's start-up.
  if (!numbers.empty() && numbers.size() < static_cast<std::size_t>(workers)) {
    workers = static_cast<int>(numbers.size());
  }
  OutputForm form = arguments.IsSet("json") ? OutputForm::kJson : OutputForm::kReport;
  if (arguments.IsSet("factors")) form = OutputForm::kFactors;
  const ExitStatus status = RunBatch(source.Lines(), settings, form, workers);
  // The library starts only for a number that needs it, so that its failure
  // is known only now.
  if (FactoringLibraryFailed()) {
    std::cerr << phrases.messagePrefix << phrases.libraryFailed << '\n';
  }
  if (EndedBySignal(status) || source.Failure().empty()) return status;
  std::cerr << phrases.messagePrefix << Filled(phrases.inputUnreadable, {source.Failure()}) << '\n';
  return kSomeFailed;
}

}  // namespace

int RunCommandLine(int argc, char* argv[], const WindowOpener& openWindow) {
  const bool inputClosed = ReserveClosedStandardStreams();
  PartedArguments parted = PartWindowArguments(argc, argv);
  if (!parted.valueMissing.empty()) {
    return UsageError(Filled(phrases.valueMissing, {parted.valueMissing}));
  }
  const ParsedArguments arguments(kOptions, parted.rest);
  if (arguments.Failed()) return UsageError({});
  if (arguments.IsSet("help")) {
    std::cout << HelpText(kOptions, phrases.usage, phrases.description, "NUMBER", phrases.numbersArgument);
    return StandardOutputWritten() ? kAllReported : kSomeFailed;
  }
  if (arguments.IsSet("version")) {
    std::cout << Filled(phrases.version, {QUORBEL_VERSION}) << '\n';
    return StandardOutputWritten() ? kAllReported : kSomeFailed;
  }
  if (arguments.IsSet("report") && arguments.IsSet("factors")) {
    return UsageError(std::string(phrases.reportAndFactors));
  }
  if (arguments.IsSet("factors")) {
    for (const std::string_view name : kReportOnly) {
      if (arguments.IsSet(name)) return UsageError(Filled(phrases.onlyWithReport, {name}));
    }
  }
  if (arguments.IsSet("report") || arguments.IsSet("factors")) return Report(arguments, inputClosed);
  for (const CommandOption& option : kOptions) {
    if (!arguments.IsSet(option.longName)) continue;
    const bool reportOnly = std::find(kReportOnly.begin(), kReportOnly.end(), option.longName) != kReportOnly.end();
    return UsageError(Filled(reportOnly ? phrases.needsReport : phrases.needsReportOrFactors, {option.longName}));
  }
  const std::vector<std::string>& numbers = arguments.Positional();
  if (numbers.size() > 1) return UsageError(Filled(phrases.extraOperand, {numbers[1]}));
  parted.window.push_back(nullptr);  // Qt may read argv up to its end
  return openWindow(static_cast<int>(parted.window.size()) - 1, parted.window.data(),
                    numbers.empty() ? nullptr : numbers.front().c_str());
}

}  // namespace quorbel
