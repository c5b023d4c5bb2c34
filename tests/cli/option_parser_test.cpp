/*
 * Checks how a table of options turns a command line into flags, values and numbers, and how the
 * same table is laid out as help text. The parsing cases share one table and differ only in their
 * arguments and expected results; standard error is captured around each parse, since getopt
 * reports a wrong argument there. One more test parses twice in one process, and the last two
 * compare help text made from small tables of their own.
 */
#include "cli/option_parser.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "support/param_names.h"

namespace quorbel::testing {
namespace {

// A '\0' stands for no short letter, and an option without a value name is a flag. "jobs" and
// "json" share their first letters, which makes "--j" ambiguous while "--jo" still finds "jobs".
constexpr std::array<CommandOption, 5> kOptions = {{
    {'h', "help", "Displays help."},
    {'\0', "report", "Print the report."},
    {'\0', "center", "Start factor.", "TEXT", "1.76"},
    {'j', "jobs", "Side by side.", "N", "0"},
    {'\0', "json", "One object a line."},
}};

// The brackets keep the bounds of each text visible: "91" and "97" give "[91][97]", while a single
// "91 97" would give "[91 97]".
std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += '[' + text + ']';
  return joined;
}

// The members after message have defaults, so a case that fails to parse gives only its arguments
// and message.
struct ParseCase {
  std::vector<const char*> arguments;
  std::string message;  // getopt's, on standard error
  bool report = false;
  std::string center = {};
  std::string jobs = {};
  std::string positional = {};
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  for (const char* argument : c.arguments) *os << argument << ' ';
}

class OptionParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(OptionParsing, ReadsFlagsValuesAndNumbersOrLetsGetoptSayWhatIsWrong) {
  const ParseCase& c = GetParam();
  // The program's path as a shell gives it: getopt's messages still say "quorbel".
  std::vector<char*> arguments = {const_cast<char*>("/usr/bin/quorbel")};
  for (const char* argument : c.arguments) arguments.push_back(const_cast<char*>(argument));
  ::testing::internal::CaptureStderr();
  // The capture must already run here, as the constructor itself prints getopt's messages. It is
  // ended before the early return below, since GoogleTest allows only one capture of standard
  // error at a time.
  const ParsedArguments parsed(kOptions, arguments);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.message);
  EXPECT_EQ(parsed.Failed(), !c.message.empty());
  if (parsed.Failed()) return;
  EXPECT_EQ(parsed.IsSet("report"), c.report);
  EXPECT_EQ(parsed.Value("center"), c.center);
  // A default does not count as set, but an empty value given by "--center=" does. A case that
  // passes 1.76 explicitly would not fit this check.
  EXPECT_EQ(parsed.IsSet("center"), c.center != "1.76");
  EXPECT_EQ(parsed.Value("jobs"), c.jobs);
  EXPECT_EQ(Joined(parsed.Positional()), c.positional);
}

// Repeated options keep the last value, so "--center 2 --cen=3.5" gives 3.5. In "-hj2" the letter
// j takes the rest, "2", as its value, and after "--" even "--json" is a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionParsing,
    ::testing::Values(
        ParseCase{{}, "", false, "1.76", "0", ""},
        ParseCase{{"--report", "91", "97"}, "", true, "1.76", "0", "[91][97]"},
        ParseCase{{"91", "--report"}, "", true, "1.76", "0", "[91]"},
        ParseCase{{"--rep", "91"}, "", true, "1.76", "0", "[91]"},
        ParseCase{{"--center", "2", "--cen=3.5", "91"}, "", false, "3.5", "0", "[91]"},
        ParseCase{{"--center="}, "", false, "", "0", ""}, ParseCase{{"--center", "-5"}, "", false, "-5", "0", ""},
        ParseCase{{"-j", "3"}, "", false, "1.76", "3", ""}, ParseCase{{"-j7"}, "", false, "1.76", "7", ""},
        ParseCase{{"--jo", "-1"}, "", false, "1.76", "-1", ""}, ParseCase{{"-hj2"}, "", false, "1.76", "2", ""},
        ParseCase{{"--report", "--", "-15", "--json"}, "", true, "1.76", "0", "[-15][--json]"},
        ParseCase{{"-", "91"}, "", false, "1.76", "0", "[-][91]"},
        ParseCase{{"--bogus", "91"}, "quorbel: unrecognized option '--bogus'\n"},
        ParseCase{{"--j"}, "quorbel: option '--j' is ambiguous; possibilities: '--jobs' '--json'\n"},
        ParseCase{{"-15"}, "quorbel: invalid option -- '1'\nquorbel: invalid option -- '5'\n"},
        ParseCase{{"--report", "--center"}, "quorbel: option '--center' requires an argument\n"},
        ParseCase{{"-j"}, "quorbel: option requires an argument -- 'j'\n"},
        ParseCase{{"--rep=1"}, "quorbel: option '--report' doesn't allow an argument\n"},
        ParseCase{{"-nograb"},
                  "quorbel: invalid option -- 'n'\nquorbel: invalid option -- 'o'\n"
                  "quorbel: invalid option -- 'g'\nquorbel: invalid option -- 'r'\n"
                  "quorbel: invalid option -- 'a'\nquorbel: invalid option -- 'b'\n"}),
    [](const auto& paramInfo) { return ParamNameFromArguments(paramInfo.param.arguments); });

TEST(OptionParsing, EachParseReadsOnlyItsOwnArguments) {
  // getopt keeps its place between calls; a second parse starts afresh.
  std::vector<char*> first = {const_cast<char*>("quorbel"), const_cast<char*>("-j"), const_cast<char*>("5"),
                              const_cast<char*>("91")};
  std::vector<char*> second = {const_cast<char*>("quorbel"), const_cast<char*>("97")};
  EXPECT_EQ(Joined(ParsedArguments(kOptions, first).Positional()), "[91]");
  const ParsedArguments again(kOptions, second);
  EXPECT_EQ(Joined(again.Positional()), "[97]");
  // The default again, not the 5 of the first parse.
  EXPECT_EQ(again.Value("jobs"), "0");
}

// The widest name, "  -j, --jobs <N>", has 16 characters, and two blanks after it put every
// description at column 18. The first jobs line is 77 characters long; " this" would make it 82,
// so it wraps.
TEST(OptionHelp, ListsEveryOptionWithItsValueAndWrapsDescriptionsBesideTheNames) {
  constexpr std::array<CommandOption, 2> kSampleOptions = {{
      {'j', "jobs", "Factor N numbers side by side (0, the default: one per core this process may use).", "N"},
      {'\0', "json", "One JSON object per number and line."},
  }};
  EXPECT_EQ(HelpText(kSampleOptions, "Usage: quorbel [options] [NUMBER...]\n", "Factors numbers.", "NUMBER",
                     "Numbers to factor."),
            "Usage: quorbel [options] [NUMBER...]\n"
            "Factors numbers.\n"
            "\n"
            "Options:\n"
            "  -j, --jobs <N>  Factor N numbers side by side (0, the default: one per core\n"
            "                  this process may use).\n"
            "  --json          One JSON object per number and line.\n"
            "\n"
            "Arguments:\n"
            "  NUMBER          Numbers to factor.\n");
}

TEST(OptionHelp, ShowsAnOptionsDefaultWhereItsDescriptionNamesIt) {
  constexpr std::array<CommandOption, 1> kSampleOptions = {
      {{'\0', "center", "Start factor (default {}).", "TEXT", "1.5"}}};
  EXPECT_NE(HelpText(kSampleOptions, "", "", "NUMBER", "").find("  --center <TEXT>  Start factor (default 1.5).\n"),
            std::string::npos);
}

}  // namespace
}  // namespace quorbel::testing
