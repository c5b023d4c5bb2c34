#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <iostream>
#include <optional>
#include <string>

#include "cli/input_lines.h"
#include "cli/interrupt_flag.h"
#include "cli/online_cores.h"
#include "cli/output_check.h"
#include "cli/report_run.h"
#include "cli/standard_streams.h"
#include "factorization/prime_factors.h"
#include "numbers/decimal.h"
#include "numbers/run_error.h"

namespace quorbel {
namespace {

struct Options {
  QCommandLineOption report{"report", "Print the report of each NUMBER, or of each line of standard input."};
  QCommandLineOption center{"center", "Start factor of the search window (default 1.76).", "TEXT", "1.76"};
  QCommandLineOption percent{"percent", "Place the window as a percentage of N, not a multiple of its root."};
  QCommandLineOption walk{"walk", "Evaluate every candidate literally, as with the live display on."};
  QCommandLineOption seed{"seed",
                          "Seed the primality test's random source: each number draws its own stream, fixed by N "
                          "and the number's place in the input, so a run repeats exactly for any --jobs.",
                          "N"};
  QCommandLineOption jobs{{"j", "jobs"},
                          "Factor N numbers side by side (0, the default: one per core this process may use). "
                          "Reports still come in input order.",
                          "N",
                          "0"};
  QCommandLineOption json{"json", "One JSON object per number and line."};
};

// More workers than this would only share the same cores.
constexpr int kMostJobs = 1024;

int UsageError(const QString& text) {
  std::cerr << "quorbel: " << text.toStdString() << "\nTry 'quorbel --help' for more information.\n";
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
    return error.Number() != static_cast<int>(ErrorNumber::kTypeMismatch);
  }
  return true;
}

int Report(const QCommandLineParser& parser, const Options& options, bool inputClosed) {
  ReportSettings settings;
  settings.center = parser.value(options.center).toStdString();
  settings.percent = parser.isSet(options.percent);
  if (!CenterReads(settings.center, settings.percent)) {
    return UsageError("--center needs a number: " + parser.value(options.center));
  }
  settings.walk = parser.isSet(options.walk);
  if (parser.isSet(options.seed)) {
    bool whole = false;
    settings.seed = parser.value(options.seed).toULongLong(&whole);
    if (!whole) return UsageError("--seed needs a whole number: " + parser.value(options.seed));
  }

  bool jobsWhole = false;
  const uint jobs = parser.value(options.jobs).toUInt(&jobsWhole);
  if (!jobsWhole || jobs > kMostJobs) {
    return UsageError(QString("--jobs needs a whole number from 0 to %1: ").arg(kMostJobs) +
                      parser.value(options.jobs));
  }

  const QStringList numbers = parser.positionalArguments();
  qsizetype given = 0;
  InputLines input(inputClosed);
  const LineSource source{[&]() -> std::optional<std::string> {
                            if (numbers.isEmpty()) return input.Next();
                            if (given == numbers.size()) return std::nullopt;
                            return numbers[given++].toStdString();
                          },
                          [&] { return !numbers.isEmpty() || input.Ready(); }};
  InstallInterruptHandler();
  if (!FactoringLibraryStarts()) {
    std::cerr << "quorbel: warning: the factoring library could not start; "
                 "every number is searched candidate by candidate\n";
  }
  const ExitStatus status =
      ReportNumbers(source, settings, parser.isSet(options.json), jobs == 0 ? OnlineCores() : static_cast<int>(jobs));
  if (status == kInterrupted || status == kTerminated || input.Failure().empty()) return status;
  std::cerr << "quorbel: cannot read standard input: " << input.Failure() << '\n';
  return kSomeFailed;
}

}  // namespace

int RunCommandLine(int argc, char* argv[]) {
  const bool inputClosed = ReserveClosedStandardStreams();
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("quorbel"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QUORBEL_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Factors whole numbers of up to 27 digits by the square-window method.\n"
      "Without options it opens its window; with --report it prints the report instead.");
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const Options options;
  parser.addOptions(
      {options.report, options.center, options.percent, options.walk, options.seed, options.jobs, options.json});
  parser.addPositionalArgument("NUMBER", "Numbers to factor with --report; read from standard input when none.",
                               "[NUMBER...]");

  if (!parser.parse(QCoreApplication::arguments())) return UsageError(parser.errorText());
  if (parser.isSet(help)) {
    std::cout << parser.helpText().toStdString();
    return StandardOutputWritten() ? kAllReported : kSomeFailed;
  }
  if (parser.isSet(version)) {
    std::cout << "quorbel " << QUORBEL_VERSION << '\n';
    return StandardOutputWritten() ? kAllReported : kSomeFailed;
  }
  if (!parser.isSet(options.report)) return UsageError("nothing to do without --report, --help or --version");
  return Report(parser, options, inputClosed);
}

}  // namespace quorbel
