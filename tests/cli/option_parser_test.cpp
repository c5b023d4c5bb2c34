#include "cli/option_parser.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "support/param_names.h"

namespace quorbel::testing {
namespace {

constexpr std::array<CommandOption, 4> kOptions = {{
    {'h', "help", "Displays help."},
    {'\0', "report", "Print the report."},
    {'\0', "center", "Start factor.", "TEXT", "1.76"},
    {'j', "jobs", "Side by side.", "N", "0"},
}};

ParsedArguments Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "quorbel");
  return ParsedArguments(kOptions, static_cast<int>(arguments.size()), arguments.data());
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined += '[' + text + ']';
  return joined;
}

struct ParseCase {
  std::vector<const char*> arguments;
  std::string error;
  bool report;
  std::string center;
  std::string jobs;
  std::string positional;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  for (const char* argument : c.arguments) *os << argument << ' ';
}

class OptionParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(OptionParsing, ReadsFlagsValuesAndNumbersOrSaysWhatIsWrong) {
  const ParseCase& c = GetParam();
  const ParsedArguments parsed = Parse(c.arguments);
  EXPECT_EQ(parsed.Error(), c.error);
  if (!c.error.empty()) return;
  EXPECT_EQ(parsed.IsSet("report"), c.report);
  EXPECT_EQ(parsed.Value("center"), c.center);
  EXPECT_EQ(parsed.IsSet("center"), c.center != "1.76");
  EXPECT_EQ(parsed.Value("jobs"), c.jobs);
  EXPECT_EQ(Joined(parsed.Positional()), c.positional);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionParsing,
    ::testing::Values(ParseCase{{}, "", false, "1.76", "0", ""},
                      ParseCase{{"--report", "91", "97"}, "", true, "1.76", "0", "[91][97]"},
                      ParseCase{{"91", "--report"}, "", true, "1.76", "0", "[91]"},
                      ParseCase{{"--center", "2", "--center=3.5", "91"}, "", false, "3.5", "0", "[91]"},
                      ParseCase{{"--center="}, "", false, "", "0", ""},
                      ParseCase{{"--center", "-5"}, "", false, "-5", "0", ""},
                      ParseCase{{"-j", "3"}, "", false, "1.76", "3", ""},
                      ParseCase{{"-j7"}, "", false, "1.76", "7", ""}, ParseCase{{"-j=7"}, "", false, "1.76", "7", ""},
                      ParseCase{{"--jobs", "-1"}, "", false, "1.76", "-1", ""},
                      ParseCase{{"-hj2"}, "", false, "1.76", "2", ""},
                      ParseCase{{"--report", "--", "-15", "--json"}, "", true, "1.76", "0", "[-15][--json]"},
                      ParseCase{{"-", "91"}, "", false, "1.76", "0", "[-][91]"},
                      ParseCase{{"--bogus", "91"}, "Unknown option 'bogus'.", false, "", "", ""},
                      ParseCase{{"-15"}, "Unknown options: 1, 5.", false, "", "", ""},
                      ParseCase{{"--report", "--center"}, "Missing value after '--center'.", false, "", "", ""},
                      ParseCase{{"-j"}, "Missing value after '-j'.", false, "", "", ""},
                      ParseCase{{"--report=1"}, "Unexpected value after '--report'.", false, "", "", ""},
                      ParseCase{{"-h=1"}, "Unexpected value after '-h'.", false, "", "", ""},
                      ParseCase{{"--x", "--report=1"}, "Unexpected value after '--report'.", false, "", "", ""}),
    [](const auto& paramInfo) { return ParamNameFromArguments(paramInfo.param.arguments); });

TEST(OptionHelp, ListsEveryOptionWithItsValueAndWrapsDescriptionsBesideTheNames) {
  constexpr std::array<CommandOption, 2> kSampleOptions = {{
      {'j', "jobs", "Factor N numbers side by side (0, the default: one per core this process may use).", "N"},
      {'\0', "json", "One JSON object per number and line."},
  }};
  EXPECT_EQ(HelpText(kSampleOptions, "Factors numbers.", "[NUMBER...]", "NUMBER", "Numbers to factor."),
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

}  // namespace
}  // namespace quorbel::testing
