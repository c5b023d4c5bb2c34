// The numbers of standard input: its blank-separated words, blank lines
// passed over, each reported before the next line is read, and a line cut
// at the kept length refused whole.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "quorbel_process.h"

namespace quorbel::testing {
namespace {

struct Numbered {
  std::vector<std::string> numbers;  // each object's "number", in order
  std::vector<std::string> kinds;    // each object's "kind", or "null"
};

Numbered JsonObjects(const std::string& out) {
  Numbered found;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
    found.numbers.push_back(object["number"].toString().toStdString());
    found.kinds.push_back(object["kind"].isNull() ? "null" : object["kind"].toString().toStdString());
  }
  return found;
}

struct WordsCase {
  const char* name;
  std::string input;
  std::vector<std::string> numbers;
  int exitCode;
  std::string err;
};

class QuorbelInputWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(QuorbelInputWords, AreNumbersOfTheirOwnAndBlankLinesArePassedOver) {
  const ProcessOutcome outcome = RunQuorbel({"--report", "--json"}, GetParam().input);
  EXPECT_EQ(JsonObjects(outcome.out).numbers, GetParam().numbers);
  EXPECT_EQ(outcome.exitCode, GetParam().exitCode);
  EXPECT_EQ(outcome.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, QuorbelInputWords,
    ::testing::Values(
        WordsCase{"BlankLinesBefore", "\n\n91\n", {"91"}, 0, ""},
        WordsCase{"BlanksAndCarriageReturns", " \t \n91\r\n\r\n\t\n", {"91"}, 0, ""},
        WordsCase{"OnlyBlankLines", "\n  \n\t", {}, 0, ""}, WordsCase{"TwoWords", "91 15\n", {"91", "15"}, 0, ""},
        WordsCase{"WordsBetweenBlanksAndTabs", "\t91\t 15  7 \n6", {"91", "15", "7", "6"}, 0, ""},
        WordsCase{"ARefusedWordAmongOthers", "91 x 15\n", {"91", "x", "15"}, 1, "quorbel: not a whole number: x\n"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(QuorbelInputWords, AnArgumentStaysOneNumber) {
  const ProcessOutcome outcome = RunQuorbel({"--report", "--json", "91 15"});
  EXPECT_EQ(JsonObjects(outcome.out).numbers, std::vector<std::string>{"91 15"});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.err, "quorbel: not a whole number: 91 15\n");
}

// A producer that writes its next line only after it has read the report
// of the last: each report must come with its line alone, after blank
// lines too, on one worker or several.
TEST(QuorbelSlowProducer, GetsEachReportBeforeItWritesTheNextLine) {
  for (const char* jobs : {"1", "4"}) {
    SCOPED_TRACE(jobs);
    QProcess process;
    StartQuorbel(process, {"--report", "--jobs", jobs});
    std::string out;
    process.write("91\n\n \n");
    ASSERT_TRUE(WaitForOutput(process, out, "Candidates: 3\n"));
    EXPECT_EQ(out.find("==> 91 <==\n"), 0U) << out;
    process.write("97 15\n");
    ASSERT_TRUE(WaitForOutput(process, out, "Factors: 3 * 5\n"));
    EXPECT_NE(out.find("\n==> 97 <==\nPrime: 1 * 97\n"), std::string::npos) << out;
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitCode(), 0);
  }
}

// The kept length is 4096 bytes, with a CR LF's CR not counted; a line of
// more is refused as one, whatever its first bytes hold.
struct LimitCase {
  const char* name;
  std::string line;
  std::vector<std::string> kinds;  // of the line's reports
};

std::string Padded(const std::string& head, std::size_t length, const std::string& tail = "") {
  return head + std::string(length - head.size() - tail.size(), ' ') + tail;
}

class QuorbelLineLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(QuorbelLineLimit, RefusesALineWhoseTailWasDroppedAsAWhole) {
  const ProcessOutcome outcome = RunQuorbel({"--report", "--json"}, GetParam().line + "\n97\n");
  std::vector<std::string> kinds = GetParam().kinds;
  kinds.emplace_back("prime");  // the next line is read from its start
  EXPECT_EQ(JsonObjects(outcome.out).kinds, kinds);
  const bool refused = std::find(kinds.begin(), kinds.end(), "null") != kinds.end();
  EXPECT_EQ(outcome.exitCode, refused ? 1 : 0) << outcome.err;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, QuorbelLineLimit,
    ::testing::Values(LimitCase{"NumberThenBlanksToTheLimit", Padded("91", 4096), {"factored"}},
                      LimitCase{"NumbersAtBothEndsOfTheLimit", Padded("91", 4096, "15"), {"factored", "factored"}},
                      LimitCase{"ACarriageReturnAtTheLimit", Padded("91", 4096) + "\r", {"factored"}},
                      LimitCase{"NumberThenBlanksJustPastTheLimit", Padded("91", 4097), {"null"}},
                      LimitCase{"GarbagePastTheLimit", Padded("91", 4103, "garbage"), {"null"}},
                      LimitCase{"ADigitPastTheLimit", Padded("1e26", 5005, "7"), {"null"}},
                      LimitCase{"NumbersAtBothEndsPastTheLimit", Padded("91", 4097, "15"), {"null"}},
                      LimitCase{"BlanksPastTheLimit", std::string(4097, ' '), {"null"}},
                      LimitCase{"DigitsToTheLimit", std::string(4096, '5'), {"null"}},
                      LimitCase{"DigitsPastTheLimit", std::string(4097, '5'), {"null"}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace quorbel::testing
