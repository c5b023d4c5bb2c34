/*
 * Runs the built program with --report and compares its text, headings, JSON and standard error
 * with FactorThroughEngine's results or with literal expectations. Where the engine is the
 * reference, program and engine must get the same settings, and the engine also needs each
 * number's position in the input, counted from 0, so the order of the numbers matters. Arguments
 * turns settings into a command line, ExpectedText and UnderHeadings build the plain text to
 * expect, and JsonReport and Compact turn JSON into strings that are easy to compare.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/input_lines.h"
#include "engine_oracle.h"
#include "numbers/number_text.h"
#include "quorbel_process.h"
#include "support/param_names.h"

namespace quorbel::testing {
namespace {

// Squares, primes, composites split by either rule, a factor that fails
// the primality test, 0 and 1, a negative number and a kept blank.
const std::vector<std::string> kNumbers = {"91",    "6", "24", "97",  "144", "49",     "1225",
                                           "30030", "0", "1",  "-15", "97 ", "9409613"};

QStringList Arguments(const WindowSettings& settings, const std::vector<std::string>& numbers) {
  QStringList arguments = {"--report", "--seed", kOracleSeed, "--center", QString::fromStdString(settings.center)};
  if (settings.percent) arguments << "--percent";
  if (settings.walk) arguments << "--walk";
  // Ends the options, so that "-15" is taken as a number. With an empty list of numbers the
  // command line ends here and the program reads standard input instead.
  arguments << "--";
  for (const std::string& number : numbers) arguments << QString::fromStdString(number);
  return arguments;
}

// The one JSON object that --report --json prints for the arguments.
QJsonObject JsonReport(const QStringList& arguments) {
  // The two options go in front, so a caller's arguments may end in "--" and a negative number.
  // Output holding more than one JSON value does not parse and gives an empty object, which fails
  // the comparisons.
  const ProcessOutcome outcome = RunQuorbel(QStringList{"--report", "--json"} + arguments);
  return QJsonDocument::fromJson(QByteArray::fromStdString(outcome.out)).object();
}

// An array's compact text, or null, true or false.
std::string Compact(const QJsonValue& value) {
  // Qt writes an object's members sorted by key, so the expected strings name "exponent" before
  // "prime", and "factor", "proven", "verdict" in that order.
  if (value.isArray()) return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
  return value.isNull() ? std::string("null") : std::string(value.toBool() ? "true" : "false");
}

// Standard input's numbers are its words: the blank of "97 " is kept only
// in an argument.
std::string ExpectedText(const WindowSettings& settings, bool asWords) {
  std::vector<NamedReport> reports;
  for (std::size_t k = 0; k < kNumbers.size(); ++k) {
    const std::string word(number_text::TrimBlanks(kNumbers[k]));
    // The heading takes the trimmed number either way; only the number given to the engine differs
    // between arguments and words. The index k is the number's position, so it must run over the
    // whole list.
    reports.push_back({word, FactorThroughEngine(asWords ? word : kNumbers[k], settings, k).PlainText()});
  }
  return UnderHeadings(reports);
}

TEST(QuorbelReport, NinetyOneWithoutADisplayPrintsTheReportListFactorsAndCandidates) {
  const ProcessOutcome outcome = RunQuorbel({"--report", "--seed", kOracleSeed, "91"});
  EXPECT_EQ(outcome.exitCode, 0);
  // Written out in full instead of asked of the engine, so that a change of wording shows here. 26
  // is 2 * 13 and 65 is 5 * 13, hence the GCD 13, and 91 / 13 leaves 7. A lone argument gets no
  // heading.
  EXPECT_EQ(outcome.out,
            "Evaluating number against perfect squares between: \n15^2 and 24^2\n\nComposite: 91\n\n"
            "Sqr Diff: 26 , 65  =  GCD: 13\n\nFactoring complete: 2 prime factors\n\n"
            "Factors: 13 * 7\nCandidates: 3\n");
}

class QuorbelReportSettings : public ::testing::TestWithParam<WindowSettings> {};

TEST_P(QuorbelReportSettings, ArgumentsAndStandardInputGiveTheEnginesReportsInOrder) {
  std::string input;
  for (const std::string& number : kNumbers) input += number + '\n';

  const ProcessOutcome fromArguments = RunQuorbel(Arguments(GetParam(), kNumbers));
  // The empty list makes the program read its numbers from standard input, one to a line.
  const ProcessOutcome fromInput = RunQuorbel(Arguments(GetParam(), {}), input);
  EXPECT_EQ(fromArguments.out, ExpectedText(GetParam(), false));
  EXPECT_EQ(fromInput.out, ExpectedText(GetParam(), true));
  // What goes to standard error must not depend on where the numbers came from, even though "97 "
  // loses its blank in one of the two runs.
  EXPECT_EQ(fromInput.err, fromArguments.err);
}

INSTANTIATE_TEST_SUITE_P(Settings, QuorbelReportSettings,
                         ::testing::Values(WindowSettings{}, WindowSettings{"2.5", false, false},
                                           WindowSettings{"1.76", true, false}, WindowSettings{"1.76", false, true}),
                         [](const auto& paramInfo) {
                           const WindowSettings& settings = paramInfo.param;
                           // Test names must be unique and free of characters such as the dot in
                           // "2.5". The suffixes keep apart the last two settings, which share the
                           // center 1.76.
                           return "Center" + ParamNameFromText(settings.center) +
                                  (settings.percent ? "PercentOfN" : "") + (settings.walk ? "Walking" : "");
                         });

// One input with the reports it must give. A case fills either numbers or input, as the program
// turns to standard input only without number arguments.
struct HeadingCase {
  const char* name;
  QStringList numbers;  // as arguments
  std::string input;    // on standard input, when no arguments
  // The numbers reported, each with its place in the input, under headings
  // when heads is set.
  std::vector<std::pair<std::string, std::uint64_t>> reported;
  // False only for a single argument. Two arguments get headings even when one of them is refused
  // and a single report is left.
  bool heads;
};

class QuorbelReportHeadings : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(QuorbelReportHeadings, NameEachNumberOfStandardInputOrOfSeveralArguments) {
  std::vector<NamedReport> reports;
  std::string alone;
  for (const auto& [number, position] : GetParam().reported) {
    // A refused number still takes up a position: in "4", "x", "91" the last is run at position 2,
    // not 1. The settings are the defaults, as the command line below names none but the seed.
    const std::string text = FactorThroughEngine(number, {}, position).PlainText();
    reports.push_back({std::string(number_text::TrimBlanks(number)), text});
    alone += text;
  }
  const ProcessOutcome outcome =
      RunQuorbel(QStringList{"--report", "--seed", kOracleSeed, "--"} + GetParam().numbers, GetParam().input);
  EXPECT_EQ(outcome.out, GetParam().heads ? UnderHeadings(reports) : alone);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, QuorbelReportHeadings,
    // Standard input may always bring another number, and its first report
    // does not wait to learn whether one comes.
    ::testing::Values(HeadingCase{"OneArgument", {"4"}, "", {{"4", 0}}, false},
                      HeadingCase{"OneLine", {}, "4\n", {{"4", 0}}, true},
                      HeadingCase{"OneLineWithoutItsEnd", {}, "4", {{"4", 0}}, true},
                      HeadingCase{"TwoWordsOfALine", {}, "4 91\n", {{"4", 0}, {"91", 1}}, true},
                      HeadingCase{"TwoArguments", {"4", "91"}, "", {{"4", 0}, {"91", 1}}, true},
                      HeadingCase{"TwoLines", {}, "4\n91\n", {{"4", 0}, {"91", 1}}, true},
                      // A refused line prints nothing, so it has no heading.
                      HeadingCase{"ARefusalBetween", {}, "4\nx\n91\n", {{"4", 0}, {"91", 2}}, true},
                      HeadingCase{"OneReportAndARefusal", {"4", "x"}, "", {{"4", 0}}, true},
                      HeadingCase{"BlanksAroundTheNumber", {}, " 91 \n97\n", {{"91", 0}, {"97", 1}}, true}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// No seed is given, so the text expected here has to come out the same whatever the program draws.
// The empty line stands between two reports, not after the last.
TEST(QuorbelReportHeadings, ASquaresReportIsNamedAndSetApart) {
  const ProcessOutcome outcome = RunQuorbel({"--report", "4", "9"});
  EXPECT_EQ(outcome.out,
            "==> 4 <==\nPerfect Square: 2 * 2\n\nFactors: 2 * 2\n\n"
            "==> 9 <==\nPerfect Square: 3 * 3\n\nFactors: 3 * 3\n");
}

TEST(QuorbelReportHeadings, JsonHasNone) {
  const ProcessOutcome outcome = RunQuorbel({"--report", "--json", "4", "9"});
  EXPECT_EQ(outcome.out.find("==>"), std::string::npos);
  // Two arguments would bring headings in plain text. Searching the raw output also pins "number"
  // as the first member, which parsing would lose.
  EXPECT_EQ(outcome.out.find("{\"number\":\"4\""), 0U);
}

TEST(QuorbelReport, JsonGivesOneObjectPerNumberWithTheEnginesOutcome) {
  const std::vector<std::string> numbers = {
      "91", "97", "144", "12a", "1234567890123456789012345678", "9000000000000000000000002"};
  const WindowSettings settings{"1000000", true, false};
  QStringList arguments = Arguments(settings, numbers);
  // Has to go in front: behind the "--" that Arguments adds it would be read as a number.
  arguments.prepend("--json");
  std::istringstream out(RunQuorbel(arguments).out);

  for (std::size_t k = 0; k < numbers.size(); ++k) {
    const std::string& number = numbers[k];
    SCOPED_TRACE(number);
    std::string line;
    ASSERT_TRUE(std::getline(out, line));
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    const EngineOutcome expected = FactorThroughEngine(number, settings, k);

    EXPECT_EQ(object["number"].toString().toStdString(), number);
    std::vector<std::string> lines;
    for (const auto& value : object["lines"].toArray()) lines.push_back(value.toString().toStdString());
    EXPECT_EQ(lines, expected.lines);
    // A null member also reads as an empty string, so the null check is what tells it from "".
    EXPECT_EQ(object["factors"].isNull(), expected.factors.empty());
    EXPECT_EQ(object["factors"].toString().toStdString(), expected.factors);
    EXPECT_EQ(object["candidates"].isNull(), !expected.candidates);
    if (expected.candidates) {
      // Read as an integer because a double holds whole numbers exactly only up to 2^53.
      EXPECT_EQ(std::to_string(object["candidates"].toInteger()), *expected.candidates);
    }
    // A refused number carries its refusal, a run the message that ended it.
    const std::string refusal =
        number.size() > 27 ? "Integers cannot exceed 27 digits in this implementation." : "not a whole number";
    // With neither lines nor a message from the engine, the text chosen above by length is
    // expected: "12a" has 3 characters and gets "not a whole number", the number of 28 digits gets
    // the limit. Otherwise the engine's own message counts, if it has one.
    const bool refused = expected.lines.empty() && !expected.message;
    EXPECT_EQ(object["message"].isNull(), !expected.message && !refused);
    EXPECT_EQ(object["message"].toString().toStdString(), expected.message.value_or(refused ? refusal : ""));
    EXPECT_TRUE(object["seconds"].isDouble());
    // The time differs from run to run, so only its type and sign are checked.
    EXPECT_GE(object["seconds"].toDouble(-1), 0.0);
  }
  std::string extra;
  // No object may follow the last number's.
  EXPECT_FALSE(std::getline(out, extra));
}

// The randomized test calls 6 prime with the seed 68, and 9 prime among the
// factors of 163593 with the seed 2; the report keeps its verdicts, and the
// proven factorization beside them says so.
TEST(QuorbelReport, JsonCarriesTheProvenFactorizationAndWhetherTheVerdictsHold) {
  struct Case {
    QStringList arguments;
    const char* primeFactors;
    const char* verdictsExact;
  };
  // 163593 is 3^3 * 73 * 83, and 2e28 is 2 * 10^28, hence 2^29 * 5^28. The number 1 has an empty
  // list, being a product of no primes, while a refused input has null.
  const Case cases[] = {
      {{"--seed", "68", "6"}, R"([{"exponent":1,"prime":"2"},{"exponent":1,"prime":"3"}])", "false"},
      {{"--seed", "2", "163593"},
       R"([{"exponent":3,"prime":"3"},{"exponent":1,"prime":"73"},{"exponent":1,"prime":"83"}])",
       "false"},
      {{"--seed", "1", "91"}, R"([{"exponent":1,"prime":"7"},{"exponent":1,"prime":"13"}])", "true"},
      {{"--seed", "1", "1225"}, R"([{"exponent":2,"prime":"5"},{"exponent":2,"prime":"7"}])", "true"},
      {{"--seed", "1", "1"}, "[]", "true"},
      {{"--seed", "1", "2e28"}, R"([{"exponent":29,"prime":"2"},{"exponent":28,"prime":"5"}])", "true"},
      {{"--seed", "1", "79228162514264337593543950319"},
       R"([{"exponent":1,"prime":"79228162514264337593543950319"}])",
       "true"},
      // n - 1 divisible by 2^31: the run ends with "Overflow" before any verdict.
      {{"--seed", "1", "4294967297"}, R"([{"exponent":1,"prime":"641"},{"exponent":1,"prime":"6700417"}])", "true"},
      {{"12a"}, "null", "null"},
      {{"--", "-15"}, "null", "null"},
  };
  for (const Case& c : cases) {
    const QJsonObject object = JsonReport(c.arguments);
    EXPECT_EQ(Compact(object["prime_factors"]), c.primeFactors) << c.arguments.join(' ').toStdString();
    EXPECT_EQ(Compact(object["verdicts_exact"]), c.verdictsExact) << c.arguments.join(' ').toStdString();
  }
}

// A script reads how the run ended and each listed factor's verdict, the
// report's and the proven one, without reading the report's words.
TEST(QuorbelReport, JsonTellsTheKindAndEachListedFactorsVerdicts) {
  struct Case {
    QStringList arguments;
    const char* kind;
    const char* listedFactors;
  };
  // A listed factor may be composite and the list still multiplies back: 3 * 9 * 73 * 83 = 163593.
  // The square 49 lists its root 7 twice; 1225, whose root 35 is composite, lists nothing.
  const Case cases[] = {
      {{"--seed", "68", "6"}, "prime", "[]"},
      {{"--seed", "2", "163593"},
       "factored",
       R"([{"factor":"3","proven":"prime","verdict":"prime"},{"factor":"9","proven":"composite","verdict":"prime"},)"
       R"({"factor":"73","proven":"prime","verdict":"prime"},{"factor":"83","proven":"prime","verdict":"prime"}])"},
      {{"--seed", "1", "1225"}, "square", "[]"},
      {{"--seed", "1", "49"},
       "square",
       R"([{"factor":"7","proven":"prime","verdict":"prime"},{"factor":"7","proven":"prime","verdict":"prime"}])"},
      {{"1.6e28"}, "error", "[]"},
      {{"12a"}, "", "[]"},
  };
  for (const Case& c : cases) {
    const QJsonObject object = JsonReport(c.arguments);
    const std::string arguments = c.arguments.join(' ').toStdString();
    EXPECT_EQ(object["kind"].toString().toStdString(), c.kind) << arguments;
    // An empty kind in the table stands for null, which the string comparison alone could not tell
    // from "".
    EXPECT_EQ(object["kind"].isNull(), std::string(c.kind).empty()) << arguments;
    EXPECT_EQ(Compact(object["listed_factors"]), c.listedFactors) << arguments;
  }
}

// Any bytes in, valid JSON out; refusals carry their reason, and standard
// error echoes at most 60 characters of a line with its controls escaped.
TEST(QuorbelReport, OddLinesGiveValidJsonAndAShortEchoOnStandardError) {
  const std::string hundredThousand(100000, 'a');
  const std::string tooLong(400, '9');
  // The literal is split after \xff because a hex escape takes in every hex digit that follows,
  // and would swallow the 91.
  const std::string input =
      "\xff"
      "91\n\x1b[31m\n" +
      hundredThousand + "\n" + tooLong + "\n91\n";
  const ProcessOutcome outcome = RunQuorbel({"--report", "--json"}, input);
  // The refused lines set the status, although the last line, 91, is reported normally.
  EXPECT_EQ(outcome.exitCode, 1);
  std::istringstream out(outcome.out);
  std::vector<QJsonObject> objects;
  for (std::string line; std::getline(out, line);) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    // The line is cut to 80 characters to keep a failure message readable when the long line is at
    // fault.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << line.substr(0, 80);
    objects.push_back(document.object());
  }
  // Refused lines get an object too, so five lines give five.
  ASSERT_EQ(objects.size(), 5U);
  EXPECT_EQ(objects[0]["number"].toString(), QString::fromUtf16(u"\uFFFD"
                                                                "91"));
  EXPECT_EQ(objects[0]["message"].toString(), "not a whole number");
  EXPECT_EQ(objects[1]["number"].toString(), "\x1b[31m");
  // Kept only as far as any report needs it.
  EXPECT_EQ(objects[2]["number"].toString(), QString::fromStdString(hundredThousand.substr(0, kLongestKeptLine)));
  EXPECT_EQ(objects[3]["message"].toString(), "Integers cannot exceed 27 digits in this implementation.");
  EXPECT_TRUE(objects[4]["message"].isNull());
  // The escape character is spelled out as \x1B here, while the JSON above gives it back
  // unchanged. The reason stands before the echo for text that is no number, but after it for the
  // one with too many digits.
  EXPECT_EQ(outcome.err,
            "quorbel: not a whole number: \uFFFD"
            "91\n"
            "quorbel: not a whole number: \\x1B[31m\n"
            "quorbel: not a whole number: " +
                std::string(60, 'a') + "\u2026\n" + std::string(60, '9') +
                "\u2026: Integers cannot exceed 27 digits in this implementation.\n");
}

}  // namespace
}  // namespace quorbel::testing
