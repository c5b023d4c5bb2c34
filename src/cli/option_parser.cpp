/*
 * Drives both the reading of a command line and its help text from one table of CommandOption
 * entries, so an entry added there shows up in both. The constructor hands the table to
 * getopt_long and keeps each option it finds as a pair of entry and value, in command-line order.
 * IsSet and Value then search those pairs by long name, whichever spelling was typed. HelpText
 * measures all the names first to fix one column, then lays each entry out against it.
 */
#include "cli/option_parser.h"

#include <getopt.h>

#include <algorithm>

#include "cli/command_line_phrases.h"

namespace quorbel {
namespace {

constexpr std::size_t kHelpWidth = 79;
// Caps the column so that a description keeps at least 79 - 50 - 3 = 26 characters a line; names
// too long for it get a line of their own.
constexpr std::size_t kWidestNames = 50;
// getopt_long's code for the k-th option, above every short option's character.
constexpr int kFirstLongCode = 256;

std::string NamesText(const CommandOption& option) {
  std::string names;
  if (option.shortName != '\0') names = std::string("-") + option.shortName + ", ";
  names += "--";
  names += option.longName;
  if (!option.valueName.empty()) names += " <" + std::string(option.valueName) + '>';
  return names;
}

// The names padded to their column, then the description wrapped at spaces
// to the help's width, each further line indented to the same column.
std::string HelpEntry(const std::string& names, std::size_t column, std::string_view description) {
  // Two leading blanks and the one before each piece of description make up the 3: a column of 21
  // leaves 79 - 21 - 3 = 55 characters.
  const std::size_t room = kHelpWidth - column - 3;
  std::string text = "  " + names;
  if (names.size() >= column) {
    text += '\n';
    text += std::string(column + 2, ' ');
  } else {
    text += std::string(column - names.size(), ' ');
  }
  while (true) {
    std::size_t end = description.size();
    if (end > room) {
      // The search starts at room itself, since a space there still leaves a piece of exactly room
      // characters. A word with no space to break at is cut at room, so every turn uses up some
      // text and the loop ends.
      const std::size_t space = description.rfind(' ', room);
      end = space == std::string_view::npos || space == 0 ? room : space;
    }
    text += ' ';
    text += description.substr(0, end);
    text += '\n';
    description.remove_prefix(end);
    if (description.starts_with(' ')) description.remove_prefix(1);
    if (description.empty()) return text;
    text += std::string(column + 2, ' ');
  }
}

}  // namespace

// The span and the pointers in given_ refer to the caller's table, which must outlive this object.
ParsedArguments::ParsedArguments(std::span<const CommandOption> options, const std::vector<char*>& arguments)
    : options_(options) {
  std::string shortNames;
  std::vector<option> longOptions;
  for (std::size_t k = 0; k < options.size(); ++k) {
    const CommandOption& entry = options[k];
    const bool valued = !entry.valueName.empty();
    if (entry.shortName != '\0') {
      shortNames += entry.shortName;
      if (valued) shortNames += ':';
    }
    // The names are string literals, so their data ends in a null.
    longOptions.push_back({entry.longName.data(), valued ? required_argument : no_argument, nullptr,
                           kFirstLongCode + static_cast<int>(k)});
  }
  // An entry of zeros ends the table, as getopt_long is given no count.
  longOptions.push_back({nullptr, 0, nullptr, 0});

  // getopt names the program by argv[0] and reorders argv, so it reads a
  // copy whose first entry is the program's own name.
  static char programName[] = "quorbel";
  std::vector<char*> argv = arguments;
  argv.push_back(nullptr);
  argv[0] = programName;
  const int argc = static_cast<int>(argv.size()) - 1;
  optind = 0;  // glibc starts afresh, so that each parse reads its own arguments
  opterr = 1;
  while (true) {
    const int code = getopt_long(argc, argv.data(), shortNames.c_str(), longOptions.data(), nullptr);
    if (code == -1) break;
    // Parsing goes on after a refused argument, so that one run tells of every mistake.
    if (code == '?' || code == ':') {
      failed_ = true;
      continue;
    }
    const CommandOption* taken = nullptr;
    // The code leads straight back to the entry: 258 is options[2].
    if (code >= kFirstLongCode) {
      taken = &options[static_cast<std::size_t>(code - kFirstLongCode)];
    } else {
      // The result is used without a check for the end because getopt_long returns here only
      // characters from shortNames, which were taken from this same table.
      taken = &*std::find_if(options.begin(), options.end(),
                             [code](const CommandOption& entry) { return entry.shortName == code; });
    }
    given_.emplace_back(taken, optarg == nullptr ? std::string() : std::string(optarg));
  }
  // By now getopt_long has moved the operands behind the options, so they are all found from
  // optind on, in their original order.
  for (int next = optind; next < argc; ++next) positional_.emplace_back(argv[static_cast<std::size_t>(next)]);
}

const CommandOption* ParsedArguments::Find(std::string_view longName) const {
  const auto found = std::find_if(options_.begin(), options_.end(),
                                  [&](const CommandOption& option) { return option.longName == longName; });
  return found == options_.end() ? nullptr : &*found;
}

bool ParsedArguments::IsSet(std::string_view longName) const {
  return std::any_of(given_.begin(), given_.end(),
                     [&](const auto& given) { return given.first->longName == longName; });
}

std::string ParsedArguments::Value(std::string_view longName) const {
  // Searched from the back so that a repeated option's last value wins: "--seed 1 --seed 2" gives
  // "2".
  const auto last = std::find_if(given_.rbegin(), given_.rend(),
                                 [&](const auto& given) { return given.first->longName == longName; });
  if (last != given_.rend()) return last->second;
  const CommandOption* option = Find(longName);
  return option == nullptr ? std::string() : std::string(option->defaultValue);
}

std::string HelpText(std::span<const CommandOption> options, std::string_view usage, std::string_view description,
                     std::string_view positionalName, std::string_view positionalDescription) {
  std::size_t widest = positionalName.size();
  for (const CommandOption& option : options) widest = std::max(widest, NamesText(option).size());
  const std::size_t column = std::min(widest + 1, kWidestNames);

  std::string text(usage);
  text += description;
  text += "\n\n";
  text += kCommandLinePhrases.optionsHeading;
  text += '\n';
  for (const CommandOption& option : options) {
    text += HelpEntry(NamesText(option), column, Filled(option.description, {option.defaultValue}));
  }
  text += '\n';
  text += kCommandLinePhrases.argumentsHeading;
  text += '\n';
  text += HelpEntry(std::string(positionalName), column, positionalDescription);
  return text;
}

}  // namespace quorbel
