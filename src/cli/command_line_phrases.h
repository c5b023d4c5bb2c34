#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quorbel {

// The words the command line shows, each written once. A "{}" in a phrase
// stands for a value that Filled puts in. The table is constant data, which
// a signal handler may read.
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

extern const CommandLinePhrases kCommandLinePhrases;

// The phrase with each "{}" in turn replaced by the next value; a "{}" past
// the values stays as it is.
std::string Filled(std::string_view phrase, std::initializer_list<std::string_view> values);

}  // namespace quorbel
