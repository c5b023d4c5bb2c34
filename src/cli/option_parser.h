#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorbel {

// One option of a command line: a flag, or with a value name an option that
// takes a value (--name VALUE, --name=VALUE, -n VALUE, -nVALUE).
struct CommandOption {
  char shortName;  // '\0' for none
  std::string_view longName;
  std::string_view description;
  std::string_view valueName = {};
  std::string_view defaultValue = {};
};

// What a command line asks, read by the C library's getopt_long: a long
// option by any unique prefix of its name, short flags together (-hv),
// options and operands in any order up to "--". A usage error is told by
// getopt's own message on standard error, naming the program "quorbel".
class ParsedArguments {
 public:
  // arguments[0] is the program's name; the rest are read.
  ParsedArguments(std::span<const CommandOption> options, const std::vector<char*>& arguments);

  // True when getopt refused an argument and said why.
  bool Failed() const { return failed_; }
  bool IsSet(std::string_view longName) const;
  // The last value given, or the option's default.
  std::string Value(std::string_view longName) const;
  const std::vector<std::string>& Positional() const { return positional_; }

 private:
  const CommandOption* Find(std::string_view longName) const;

  std::span<const CommandOption> options_;
  std::vector<std::pair<const CommandOption*, std::string>> given_;
  std::vector<std::string> positional_;
  bool failed_ = false;
};

// The --help text: usage lines, description, then each option and the
// positional argument with its description wrapped beside it, an option's
// default in place of the "{}" of its description.
std::string HelpText(std::span<const CommandOption> options, std::string_view usage, std::string_view description,
                     std::string_view positionalName, std::string_view positionalDescription);

}  // namespace quorbel
