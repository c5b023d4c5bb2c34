#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quorbel {

// The words the command line shows, each written once. A "{}" in a phrase
// stands for a value that Filled puts in.
struct CommandLinePhrases {
  // --help
  std::string_view usage;
  std::string_view description;
  std::string_view optionsHeading;
  std::string_view argumentsHeading;
  std::string_view numbersArgument;  // what the NUMBER operands are
  std::string_view helpOption;
  std::string_view versionOption;
  std::string_view reportOption;
  std::string_view factorsOption;
  std::string_view centerOption;  // {}: its default
  std::string_view percentOption;
  std::string_view walkOption;
  std::string_view seedOption;
  std::string_view jobsOption;  // {}: its default
  std::string_view jsonOption;
  std::string_view progressOption;
  std::string_view noProgressOption;
  std::string_view version;  // {}: the version number

  // Usage errors, each after the program's name and before the pointer to --help.
  std::string_view messagePrefix;  // the program's name, before each of its own messages
  std::string_view tryHelp;
  std::string_view valueMissing;      // {}: the option as given
  std::string_view centerNotANumber;  // {}: the value given
  std::string_view seedNotWhole;      // {}: the value given
  std::string_view jobsOutOfRange;    // {}: the most jobs, {}: the value given
  std::string_view progressBoth;
  std::string_view reportAndFactors;
  std::string_view onlyWithReport;        // {}: the option's name
  std::string_view needsReport;           // {}: the option's name
  std::string_view needsReportOrFactors;  // {}: the option's name
  std::string_view extraOperand;          // {}: the second number

  // Messages of a run, after the program's name.
  std::string_view libraryFailed;
  std::string_view inputUnreadable;  // {}: the system's reason
  std::string_view writeError;       // {}: the system's reason
  // Whole lines, so that a signal handler may write them.
  std::string_view interrupted;
  std::string_view terminated;

  // The report and the progress line.
  std::string_view heading;  // {}: the number's echo
  std::string_view factorsLabel;
  std::string_view candidatesLabel;
  std::string_view notWholeNumber;
  std::string_view negative;
  std::string_view numbersDone;  // {}: the numbers done, {}: the numbers read
};

inline constexpr CommandLinePhrases kCommandLinePhrases{
    .usage =
        "Usage: quorbel [Qt window options] [NUMBER]\n"
        "  or:  quorbel --report [options] [NUMBER...]\n"
        "  or:  quorbel --factors [-j N] [NUMBER...]\n",
    .description =
        "Factors whole numbers of up to 27 digits by the square-window method.\n"
        "Without --report or --factors it opens its window, which takes Qt's window\n"
        "options (-platform, -style, -nograb, -name, ...) and factors a NUMBER given\n"
        "as if typed into the number box and Enter pressed. --report prints the report\n"
        "instead; --factors prints only the prime factors.",
    .optionsHeading = "Options:",
    .argumentsHeading = "Arguments:",
    .numbersArgument =
        "Numbers to factor with --report or --factors, read from standard input when none; "
        "without them, one number for the window to factor.",
    .helpOption = "Displays help on commandline options.",
    .versionOption = "Displays version information.",
    .reportOption = "Print the report of each NUMBER, or of each word of standard input.",
    .factorsOption =
        "Print only the prime factors of each NUMBER, or of each word of standard input, as 'N: p p q': "
        "the proven primes in increasing order, each as many times as it divides N.",
    .centerOption = "Start factor of the search window (default {}).",
    .percentOption = "Place the window as a percentage of N, not a multiple of its root.",
    .walkOption = "Evaluate every candidate literally, as with the live display on.",
    .seedOption =
        "Seed the primality test's random source: each number draws its own stream, fixed by N and the "
        "number's place in the input, so a run repeats exactly for any --jobs.",
    .jobsOption =
        "Factor N numbers side by side ({}, the default: one per core this process may use). Reports "
        "still come in input order.",
    .jsonOption = "One JSON object per number and line.",
    .progressOption = "Show progress on standard error even when it is not a terminal.",
    .noProgressOption = "Show no progress, even when standard error is a terminal.",
    .version = "quorbel {}",

    .messagePrefix = "quorbel: ",
    .tryHelp = "Try 'quorbel --help' for more information.",
    .valueMissing = "option '{}' requires an argument",
    .centerNotANumber = "--center needs a number: {}",
    .seedNotWhole = "--seed needs a whole number: {}",
    .jobsOutOfRange = "--jobs needs a whole number from 0 to {}: {}",
    .progressBoth = "--progress and --no-progress cannot go together",
    .reportAndFactors = "--report and --factors cannot go together",
    .onlyWithReport = "--{} goes only with --report",
    .needsReport = "--{} needs --report",
    .needsReportOrFactors = "--{} needs --report or --factors",
    .extraOperand = "extra operand '{}'",

    .libraryFailed =
        "warning: the factoring library could not start; the numbers that needed it are without their "
        "prime factors",
    .inputUnreadable = "cannot read standard input: {}",
    .writeError = "write error: {}",
    .interrupted = "quorbel: interrupted\n",
    .terminated = "quorbel: terminated\n",

    .heading = "==> {} <==\n",
    .factorsLabel = "Factors: ",
    .candidatesLabel = "Candidates: ",
    .notWholeNumber = "not a whole number",
    .negative = "not a whole number of 0 or more",
    .numbersDone = "{} of {} numbers, ",
};

// The phrase with each "{}" in turn replaced by the next value; a "{}" past
// the values stays as it is.
std::string Filled(std::string_view phrase, std::initializer_list<std::string_view> values);

}  // namespace quorbel
