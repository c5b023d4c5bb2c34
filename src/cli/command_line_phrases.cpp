/*
 * Holds the constant table of the command line's texts and the function that puts values into
 * them. A phrase with a "{}" is a template: the caller hands it to Filled with its values in the
 * order of the places, since places carry no names. Most run-time messages hold neither the
 * program's name nor a line end, which the caller adds around them; the lines for an interrupt
 * hold both already.
 */
#include "cli/command_line_phrases.h"

namespace quorbel {

// Set before any start-up code runs: the option table is made from it.
constinit const CommandLinePhrases kCommandLinePhrases{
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

// Works through its own copy of the view, cutting off the front as it goes, so the caller's phrase
// is untouched. With "--jobs needs a whole number from 0 to {}: {}" and the values "1024" and
// "2000", the first pass appends the text up to "1024" and leaves ": {}"; the second appends ":
// 2000" and leaves nothing.
std::string Filled(std::string_view phrase, std::initializer_list<std::string_view> values) {
  constexpr std::string_view kPlace = "{}";
  std::string text;
  const auto* value = values.begin();
  // Each search covers only the rest of the phrase, never the text built so far, so a "{}" inside
  // a value, such as one typed by the user, is not filled in turn. The test against end() comes
  // before value is read; values beyond the last place are ignored.
  for (std::size_t at = phrase.find(kPlace); at != std::string_view::npos && value != values.end();
       at = phrase.find(kPlace), ++value) {
    text += phrase.substr(0, at);
    text += *value;
    // The place is cut off along with the text before it; otherwise the next search would find the
    // same "{}" again.
    phrase.remove_prefix(at + kPlace.size());
  }
  // What remains is the text after the last filled place, or the whole phrase when it has no place
  // or no values were given.
  text += phrase;
  return text;
}

}  // namespace quorbel
