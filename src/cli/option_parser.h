#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel {

// One option of a command line: a flag, or with a value name an option that
// takes a value (--name VALUE, --name=VALUE, -n VALUE, -nVALUE, -n=VALUE).
struct CommandOption {
  char shortName;  // '\0' for none
  std::string_view longName;
  std::string_view description;
  std::string_view valueName = {};
  std::string_view defaultValue = {};
};

// What a command line asks, or why it cannot be read.
class ParsedArguments {
 public:
  ParsedArguments(std::span<const CommandOption> options, int argc, const char* const argv[]);

  // Empty when the arguments read; otherwise the first thing wrong with them.
  const std::string& Error() const { return error_; }
  bool IsSet(std::string_view longName) const;
  // The last value given, or the option's default.
  std::string Value(std::string_view longName) const;
  const std::vector<std::string>& Positional() const { return positional_; }

 private:
  const CommandOption* Find(std::string_view name) const;
  // Reads the option named in argument; a value not in it is the next one.
  void Take(const CommandOption& option, std::string_view argument, std::size_t equals, int& next, int argc,
            const char* const argv[]);
  void TakeShortOptions(std::string_view argument, int& next, int argc, const char* const argv[]);

  std::span<const CommandOption> options_;
  std::vector<std::pair<const CommandOption*, std::string>> given_;
  std::vector<std::string> positional_;
  std::vector<std::string> unknown_;
  std::string error_;
};

// The --help text: usage line, description, then each option and the
// positional argument with its description wrapped beside it.
std::string HelpText(std::span<const CommandOption> options, std::string_view description,
                     std::string_view positionalSyntax, std::string_view positionalName,
                     std::string_view positionalDescription);

}  // namespace quorbel
