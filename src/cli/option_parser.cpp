/*
 * Turns argv into the options given, the positional arguments and one error text, and lays out the
 * help from the same option table. The constructor walks the arguments once, sending long options
 * to Take and short ones to TakeShortOptions; both share its index, which moves on when a value is
 * the next argument. IsSet and Value then search given_, whose entries point into the caller's
 * table, so that table must outlive the object.
 */
#include "cli/option_parser.h"

#include <algorithm>

namespace quorbel {
namespace {

constexpr std::size_t kHelpWidth = 79;
// Caps the description column so that long names cannot squeeze the text: at 50, each line still
// has 79 - 50 - 3 = 26 characters.
constexpr std::size_t kWidestNames = 50;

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
  // The 3 are the two leading spaces and the one before the text; a column of 20 leaves 56
  // characters.
  const std::size_t room = kHelpWidth - column - 3;
  std::string text = "  " + names;
  // Only names of 50 characters or more get here, as the column is otherwise wider than the widest
  // names.
  if (names.size() >= column) {
    text += '\n';
    text += std::string(column + 2, ' ');
  } else {
    text += std::string(column - names.size(), ' ');
  }
  while (true) {
    std::size_t end = description.size();
    if (end > room) {
      // A space at index room counts too, since a line of exactly room characters then fits. With
      // no space, or only a leading one, the word is cut at room, so that each pass takes
      // something and the loop ends.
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

ParsedArguments::ParsedArguments(std::span<const CommandOption> options, int argc, const char* const argv[])
    : options_(options) {
  bool optionsEnded = false;
  for (int next = 1; next < argc; ++next) {
    const std::string_view argument = argv[next];
    if (optionsEnded || argument == "-" || !argument.starts_with('-')) {
      positional_.emplace_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument.starts_with("--")) {
      const std::size_t equals = argument.find('=');
      // In --jobs=3 the equals sign is at 6, so the name is the 4 characters from 2 on.
      const std::string_view name = argument.substr(2, equals == std::string_view::npos ? equals : equals - 2);
      if (const CommandOption* option = Find(name)) {
        Take(*option, argument, equals, next, argc, argv);
      } else {
        unknown_.emplace_back(name);
      }
    } else {
      TakeShortOptions(argument, next, argc, argv);
    }
  }
  // An error from Take goes before unknown options, which are gathered so that one message names
  // them all: -xy can give "Unknown options: x, y."
  if (!error_.empty()) return;
  if (unknown_.size() == 1) {
    error_ = "Unknown option '" + unknown_.front() + "'.";
  } else if (unknown_.size() > 1) {
    error_ = "Unknown options: " + unknown_.front();
    for (std::size_t k = 1; k < unknown_.size(); ++k) error_ += ", " + unknown_[k];
    error_ += '.';
  }
}

// A name of one letter matches a long or a short name, so --j finds what -j finds; the first match
// in the table wins.
const CommandOption* ParsedArguments::Find(std::string_view name) const {
  const auto found = std::find_if(options_.begin(), options_.end(), [&](const CommandOption& option) {
    return option.longName == name || (name.size() == 1 && option.shortName == name.front());
  });
  return found == options_.end() ? nullptr : &*found;
}

void ParsedArguments::Take(const CommandOption& option, std::string_view argument, std::size_t equals, int& next,
                           int argc, const char* const argv[]) {
  if (option.valueName.empty()) {
    if (equals == std::string_view::npos) {
      given_.emplace_back(&option, std::string());
    } else {
      error_ = "Unexpected value after '" + std::string(argument.substr(0, equals)) + "'.";
    }
  } else if (equals != std::string_view::npos) {
    given_.emplace_back(&option, argument.substr(equals + 1));
  } else if (next + 1 < argc) {
    // Moving next makes the constructor's loop skip the value, which is taken even when it starts
    // with a dash.
    given_.emplace_back(&option, argv[++next]);
  } else {
    error_ = "Missing value after '" + std::string(argument) + "'.";
  }
}

// -hv is -h -v; an option that takes a value takes the rest: -j3, -j=3.
void ParsedArguments::TakeShortOptions(std::string_view argument, int& next, int argc, const char* const argv[]) {
  for (std::size_t at = 1; at < argument.size(); ++at) {
    const std::string_view name = argument.substr(at, 1);
    const CommandOption* option = Find(name);
    if (option == nullptr) {
      unknown_.emplace_back(name);
      continue;
    }
    const bool valueFollows = at + 1 < argument.size();
    if (!option->valueName.empty() && valueFollows) {
      // With at = 1, the value starts at 2 in -j3 and at 3 in -j=3.
      const std::size_t value = argument[at + 1] == '=' ? at + 2 : at + 1;
      given_.emplace_back(option, argument.substr(value));
      return;
    }
    if (!option->valueName.empty() || (valueFollows && argument[at + 1] == '=')) {
      // Either an option at the end still needs its value from the next argument, or a flag is
      // followed by an equals sign. For -vh=1 Take gets "-vh" and 3, and reports an unexpected
      // value after '-vh'.
      Take(*option, argument.substr(0, at + 1), valueFollows ? at + 1 : std::string_view::npos, next, argc, argv);
      return;
    }
    given_.emplace_back(option, std::string());
  }
}

bool ParsedArguments::IsSet(std::string_view longName) const {
  return std::any_of(given_.begin(), given_.end(),
                     [&](const auto& given) { return given.first->longName == longName; });
}

std::string ParsedArguments::Value(std::string_view longName) const {
  const auto last = std::find_if(given_.rbegin(), given_.rend(),
                                 [&](const auto& given) { return given.first->longName == longName; });
  if (last != given_.rend()) return last->second;
  const CommandOption* option = Find(longName);
  return option == nullptr ? std::string() : std::string(option->defaultValue);
}

std::string HelpText(std::span<const CommandOption> options, std::string_view description,
                     std::string_view positionalSyntax, std::string_view positionalName,
                     std::string_view positionalDescription) {
  std::size_t widest = positionalName.size();
  for (const CommandOption& option : options) widest = std::max(widest, NamesText(option).size());
  // The extra 1 and the space HelpEntry adds keep at least two spaces between names and
  // description below the cap.
  const std::size_t column = std::min(widest + 1, kWidestNames);

  std::string text = "Usage: quorbel [options] " + std::string(positionalSyntax) + '\n';
  text += description;
  text += "\n\nOptions:\n";
  for (const CommandOption& option : options) text += HelpEntry(NamesText(option), column, option.description);
  text += "\nArguments:\n";
  text += HelpEntry(std::string(positionalName), column, positionalDescription);
  return text;
}

}  // namespace quorbel
