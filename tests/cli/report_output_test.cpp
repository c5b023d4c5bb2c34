#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <sstream>
#include <string>
#include <vector>

#include "engine_oracle.h"
#include "quorbel_process.h"

namespace quorbel::testing {
namespace {

// Squares, primes, composites split by either rule, a factor that fails
// the primality test, 0 and 1, a negative number and a kept blank.
const std::vector<std::string> kNumbers = {"91", "6", "24", "97", "144", "49", "1225", "30030",
                                           "0", "1", "-15", "97 ", "9409613"};

QStringList Arguments(const WindowSettings& settings, const std::vector<std::string>& numbers) {
  QStringList arguments = {"--report", "--seed", kOracleSeed, "--center", QString::fromStdString(settings.center)};
  if (settings.percent) arguments << "--percent";
  if (settings.walk) arguments << "--walk";
  arguments << "--";
  for (const std::string& number : numbers) arguments << QString::fromStdString(number);
  return arguments;
}

std::string ExpectedText(const WindowSettings& settings) {
  std::string text;
  for (const std::string& number : kNumbers) text += FactorThroughEngine(number, settings).PlainText();
  return text;
}

TEST(QuorbelReport, NinetyOneWithoutADisplayPrintsTheReportListFactorsAndCandidates) {
  const ProcessOutcome outcome = RunQuorbel({"--report", "--seed", kOracleSeed, "91"});
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(outcome.out,
            "Evaluating number against perfect squares between: \n15^2 and 24^2\n\nComposite: 91\n\n"
            "Sqr Diff: 26 , 65  =  GCD: 13\n\nFactoring complete: 2 prime factors\n\n"
            "Factors: 13 * 7\nCandidates: 3\n");
}

class QuorbelReportSettings : public ::testing::TestWithParam<WindowSettings> {};

TEST_P(QuorbelReportSettings, ArgumentsAndStandardInputGiveTheEnginesReportsInOrder) {
  const std::string expected = ExpectedText(GetParam());
  std::string input;
  for (const std::string& number : kNumbers) input += number + '\n';

  const ProcessOutcome fromArguments = RunQuorbel(Arguments(GetParam(), kNumbers));
  const ProcessOutcome fromInput = RunQuorbel(Arguments(GetParam(), {}), input);
  EXPECT_EQ(fromArguments.out, expected);
  EXPECT_EQ(fromInput.out, expected);
  EXPECT_EQ(fromInput.err, fromArguments.err);
}

INSTANTIATE_TEST_SUITE_P(Settings, QuorbelReportSettings,
                         ::testing::Values(WindowSettings{}, WindowSettings{"2.5", false, false},
                                           WindowSettings{"1.76", true, false}, WindowSettings{"1.76", false, true}));

TEST(QuorbelReport, JsonGivesOneObjectPerNumberWithTheEnginesOutcome) {
  const std::vector<std::string> numbers = {"91", "97", "144", "12a", "1234567890123456789012345678",
                                            "9000000000000000000000002"};
  const WindowSettings settings{"1000000", true, false};
  QStringList arguments = Arguments(settings, numbers);
  arguments.prepend("--json");
  std::istringstream out(RunQuorbel(arguments).out);

  for (const std::string& number : numbers) {
    SCOPED_TRACE(number);
    std::string line;
    ASSERT_TRUE(std::getline(out, line));
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    const EngineOutcome expected = FactorThroughEngine(number, settings);

    EXPECT_EQ(object["number"].toString().toStdString(), number);
    std::vector<std::string> lines;
    for (const auto& value : object["lines"].toArray()) lines.push_back(value.toString().toStdString());
    EXPECT_EQ(lines, expected.lines);
    EXPECT_EQ(object["factors"].isNull(), expected.factors.empty());
    EXPECT_EQ(object["factors"].toString().toStdString(), expected.factors);
    EXPECT_EQ(object["candidates"].isNull(), !expected.candidates);
    if (expected.candidates) {
      EXPECT_EQ(std::to_string(object["candidates"].toInteger()), *expected.candidates);
    }
    EXPECT_EQ(object["message"].isNull(), !expected.message);
    EXPECT_EQ(object["message"].toString().toStdString(), expected.message.value_or(""));
    EXPECT_TRUE(object["seconds"].isDouble());
    EXPECT_GE(object["seconds"].toDouble(-1), 0.0);
  }
  std::string extra;
  EXPECT_FALSE(std::getline(out, extra));
}

}  // namespace
}  // namespace quorbel::testing
