/*
 * Runs the built program as a child process and checks its exit status, standard output and
 * standard error. In these tests status 2 marks a refused command line, 1 a number that failed or
 * a stream that could not be read or written, and 0 a full success. The longer reports are not
 * written out here: they are compared with what FactorThroughEngine returns for the same number
 * and settings. Most tests go through RunQuorbel; those that need a full disk, a closed stream or
 * a pipeline set up a QProcess of their own, some of them with bash in between.
 */
#include <gtest/gtest.h>

#include <QTemporaryFile>
#include <string>
#include <utility>
#include <vector>

#include "cli/required_prime_factors.h"
#include "engine_oracle.h"
#include "quorbel_process.h"

namespace quorbel::testing {
namespace {

struct ExitCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters and
  // digits.
  const char* name;
  QStringList arguments;
  int exitCode;
  // A part of standard error that must appear; empty means that standard error must be empty too.
  std::string errContains;
};

// GoogleTest finds this by argument-dependent lookup and shows the name for a failed case, where
// it would otherwise dump the struct's bytes.
void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }

class QuorbelExitStatus : public ::testing::TestWithParam<ExitCase> {};

TEST_P(QuorbelExitStatus, MatchesTheOutcomeAndExplainsFailuresOnStandardError) {
  const ProcessOutcome outcome = RunQuorbel(GetParam().arguments);
  EXPECT_EQ(outcome.exitCode, GetParam().exitCode);
  // The empty text needs its own branch: find("") succeeds in any string, so the search below
  // would let an unexpected message pass.
  if (GetParam().errContains.empty()) {
    EXPECT_EQ(outcome.err, "");
  } else {
    EXPECT_NE(outcome.err.find(GetParam().errContains), std::string::npos) << outcome.err;
  }
}

// Mistakes in the command line give 2, even when a good number follows them; numbers that are read
// but cannot be reported give 1. "--rep" and "--fa" are taken as prefixes, which the full names in
// the expected message show, while "--p" fits two options and is refused. In the last case "--"
// makes -15 an operand, so it fails as a number (1) and not as an unknown option (2).
INSTANTIATE_TEST_SUITE_P(
    Cases, QuorbelExitStatus,
    ::testing::Values(
        ExitCase{"Help", {"--help"}, 0, ""}, ExitCase{"Version", {"--version"}, 0, ""},
        ExitCase{"AllReported", {"--report", "91", "97"}, 0, ""},
        ExitCase{"UnknownOption",
                 {"--report", "--bogus", "91"},
                 2,
                 "quorbel: unrecognized option '--bogus'\nTry 'quorbel --help' for more information.\n"},
        ExitCase{"UniquePrefix", {"--rep", "--fa", "91"}, 2, "--report and --factors cannot go together"},
        ExitCase{"AmbiguousPrefix",
                 {"--report", "--p", "91"},
                 2,
                 "quorbel: option '--p' is ambiguous; possibilities: '--percent' '--progress'\n"},
        ExitCase{"QtOptionWithoutItsValue", {"-reverse", "-name"}, 2, "quorbel: option '-name' requires an argument\n"},
        ExitCase{"ReportOptionWithFactors",
                 {"--factors", "--seed", "1", "91"},
                 2,
                 "quorbel: --seed goes only with --report\n"},
        ExitCase{"MissingValue", {"--report", "--center"}, 2, "Try 'quorbel --help'"},
        ExitCase{"SeedNotANumber", {"--report", "--seed", "x", "91"}, 2, "--seed"},
        ExitCase{"JobsNotANumber", {"--report", "--jobs", "x", "91"}, 2, "--jobs"},
        ExitCase{"JobsNegative", {"--report", "-j", "-1", "91"}, 2, "--jobs"},
        ExitCase{"JobsTooMany", {"--report", "--jobs", "1025", "91"}, 2, "--jobs"},
        ExitCase{"JobsShortForm", {"--report", "-j", "3", "91", "97"}, 0, ""},
        ExitCase{"CenterNotANumber", {"--report", "--center", "abc", "91"}, 2, "--center needs a number: abc"},
        ExitCase{"PercentNotANumber", {"--report", "--percent", "--center", "1,5", "91"}, 2, "--center"},
        ExitCase{"CenterBeyondTheRange", {"--report", "--center", "1e30", "91"}, 1, "91: Overflow"},
        ExitCase{"TwoPowerBeyondALong", {"--report", "2147483649"}, 1, "2147483649: Overflow\n"},
        ExitCase{"TwoNumbersForTheWindow",
                 {"91", "97"},
                 2,
                 "quorbel: extra operand '97'\nTry 'quorbel --help' for more information.\n"},
        ExitCase{"ReportOptionWithoutReport", {"--json", "91"}, 2, "quorbel: --json needs --report\n"},
        ExitCase{"NotWhole", {"--report", "12.5"}, 1, "quorbel: not a whole number: 12.5\n"},
        ExitCase{"Negative", {"--report", "--", "-15"}, 1, "-15: "}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(QuorbelFailures, AFailedNumberIsNamedOnStandardErrorAndTheOthersAreStillReported) {
  // 28 digits, one more than the limit that the expected message names.
  const std::string tooLong = "1234567890123456789012345678";
  const ProcessOutcome outcome =
      RunQuorbel({"--report", "--seed", kOracleSeed, "91", "12a", QString::fromStdString(tooLong), "97"});
  EXPECT_EQ(outcome.exitCode, 1);
  // The last argument is the number's place on the command line, counted from 0. The refused ones
  // count as well: 97 comes after 91, 12a and the long number, so it has place 3, not 1. The
  // refused numbers get no heading.
  EXPECT_EQ(outcome.out, UnderHeadings({{"91", FactorThroughEngine("91", {}, 0).PlainText()},
                                        {"97", FactorThroughEngine("97", {}, 3).PlainText()}}));
  // The messages follow the order of the operands, each from its own number.
  EXPECT_EQ(outcome.err, "quorbel: not a whole number: 12a\n" + tooLong +
                             ": Integers cannot exceed 27 digits in this implementation.\n");
}

TEST(QuorbelFailures, ARunTimeErrorPrintsTheLinesSoFarAndTheMessageBoxText) {
  const std::string number = "9000000000000000000000002";
  // These settings must stay the same as the options of the run below, 1000000 for --center and
  // true for --percent, or the two outputs are not comparable.
  const EngineOutcome expected = FactorThroughEngine(number, {"1000000", true, false});
  // An assertion that ends the test, since the message is dereferenced below; it also makes sure
  // that this number still fails in the engine.
  ASSERT_TRUE(expected.message);
  const ProcessOutcome outcome = RunQuorbel(
      {"--report", "--percent", "--center", "1000000", "--seed", kOracleSeed, QString::fromStdString(number)});
  EXPECT_EQ(outcome.exitCode, 1);
  // A single number has no heading, so the engine's lines are compared bare, without
  // UnderHeadings.
  EXPECT_EQ(outcome.out, expected.PlainText());
  EXPECT_EQ(outcome.err, number + ": " + *expected.message + '\n');
}

// Output that cannot be written is a failure, said on standard error.
TEST(QuorbelFailures, AFullDiskIsAWriteErrorWithStatusOne) {
  // Input for the last run, which names no number and so reads them from standard input: 3000
  // lines, 9000 bytes.
  std::string batch;
  for (int k = 0; k < 3000; ++k) batch += "91\n";
  // One run for each kind of output: a report, JSON, the help, the version and a batch. The first
  // four have nothing to read.
  const std::pair<QStringList, std::string> runs[] = {{{"--report", "91"}, ""},
                                                      {{"--report", "--json", "91"}, ""},
                                                      {{"--help"}, ""},
                                                      {{"--version"}, ""},
                                                      {{"--report"}, batch}};
  for (const auto& [arguments, input] : runs) {
    QProcess process;
    // Linux fails every write to this device with ENOSPC, which gives the "No space left on
    // device" expected below.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    StartQuorbel(process, arguments);
    process.write(input.data(), static_cast<qint64>(input.size()));
    // Ends the program's standard input after the bytes above. Without it the batch run would wait
    // for more numbers, and the wait below has no time limit.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(-1));
    // Checked apart from the code, since exitCode() means something only when no signal ended the
    // process.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1) << arguments.join(' ').toStdString();
    // The whole of standard error is compared, so the batch too must give the message once, not
    // once for each report.
    EXPECT_EQ(process.readAllStandardError().toStdString(), "quorbel: write error: No space left on device\n")
        << arguments.join(' ').toStdString();
  }
}

// | head -1: the reader goes, and the program ends without a word by the
// broken pipe's signal (status 141 in the shell), also where the shell had
// that signal ignored.
TEST(QuorbelFailures, AReaderThatGoesEndsTheRunQuietly) {
  // A signal that the shell ignores stays ignored in the programs it starts, so the second round
  // starts the program with SIGPIPE ignored.
  for (const char* ignore : {"", "trap '' PIPE; "}) {
    QTemporaryFile err;
    // The file has a name to hand to the shell only once it is open.
    ASSERT_TRUE(err.open());
    QProcess shell;
    // bash -c takes the arguments after the script as $0 and $1: here the binary and the file for
    // its standard error. PIPESTATUS[2] is the status of the third command in the pipeline, the
    // program itself, and 141 is 128 + 13, the number of SIGPIPE.
    shell.start("bash", {"-c",
                         QString(ignore) + "yes 91 | head -n 20000 | \"$0\" --report 2>\"$1\" | head -n 1 >/dev/null; "
                                           "echo \"${PIPESTATUS[2]}\"",
                         QStringLiteral(QUORBEL_BINARY), err.fileName()});
    ASSERT_TRUE(shell.waitForFinished(-1));
    EXPECT_EQ(shell.readAllStandardOutput().toStdString(), "141\n") << ignore;
    // Only the program's own messages are in this file; what yes or head may say about the broken
    // pipe goes to the shell's standard error.
    EXPECT_EQ(err.readAll().toStdString(), "") << ignore;
  }
}

// Standard input closed or unreadable: a message and status 1, at once.
TEST(QuorbelFailures, StandardInputThatCannotBeReadIsAFailure) {
  struct Case {
    const char* command;
    std::string out;
    std::string err;
  };
  // The third case shows that a closed standard input does no harm when the number is on the
  // command line, as nothing has to be read. In the fourth the shell closes standard output for
  // the program alone, so the echo that follows still works.
  const Case cases[] = {
      {"\"$0\" --report <&-", "", "quorbel: cannot read standard input: Bad file descriptor\n"},
      {"\"$0\" --report < /", "", "quorbel: cannot read standard input: Is a directory\n"},
      {"\"$0\" --report 97 <&-", "Prime: 1 * 97\n\n", ""},
      {"\"$0\" --report 97 >&-", "", "quorbel: write error: Bad file descriptor\n"},
  };
  for (const Case& c : cases) {
    QProcess shell;
    // The status is echoed after the program's own output, so one comparison covers both: the
    // third case must give "Prime: 1 * 97\n\nstatus 0\n".
    shell.start("bash", {"-c", QString(c.command) + "; echo \"status $?\"", QStringLiteral(QUORBEL_BINARY)});
    ASSERT_TRUE(shell.waitForFinished(-1)) << c.command;
    const int expectedStatus = c.err.empty() ? 0 : 1;
    EXPECT_EQ(shell.readAllStandardOutput().toStdString(), c.out + "status " + std::to_string(expectedStatus) + "\n")
        << c.command;
    EXPECT_EQ(shell.readAllStandardError().toStdString(), c.err) << c.command;
  }
}

// The report of a number whose search found no prime factors to follow:
// its lines up to the search's bounds, then nothing.
std::string ReportUpToTheBounds(const std::string& number) {
  const std::vector<std::string> lines = FactorThroughEngine(number).lines;
  std::string text;
  for (const std::string& line : lines) {
    text += line + '\n';
    // The empty line is already in the text when the loop ends: lines "a", "", "b" give "a\n\n".
    if (line.empty()) break;
  }
  return text;
}

// The factoring library cannot start, for want of memory for its stack or by
// an error in its start-up: a number whose search needs its primes ends as
// its error, since walking every candidate instead may never end; the others
// are reported, and one warning follows. Numbers that the program's own
// stages factor and prove never start it, so that they meet no warning.
TEST(QuorbelFailures, AFactoringLibraryThatCannotStartEndsItsNumbersAsTheirErrorsWithOneWarning) {
  const std::string warning =
      "quorbel: warning: the factoring library could not start; the numbers that needed it are without their prime "
      "factors\n";
  const std::string unfactored = std::string(kLibraryProvenProduct) + ": " + kNoPrimeFactorsMessage + "\n";
  // Both lists run with the same broken library; only the first holds a number that needs it, so
  // only the first expects an error, the warning and status 1.
  const struct {
    std::vector<std::string> numbers;
    std::string err;
  } cases[] = {
      {{"91", kLibraryProvenProduct, "97", "123456789", "2e28"}, unfactored + warning},
      {{"91", "97", "123456789", "2e28", "14507109835375550096474139"}, ""},  // the last 3 * (2^82 + 9)
  };
  for (const auto& c : cases) {
    std::vector<NamedReport> reports;
    QStringList arguments = {"--report", "--seed", kOracleSeed};
    for (const std::string& number : c.numbers) {
      // The number that needs the library keeps the part of its report that comes before the
      // factors; the others are expected in full.
      reports.push_back({number, number == kLibraryProvenProduct ? ReportUpToTheBounds(number)
                                                                 : FactorThroughEngine(number).PlainText()});
      arguments << QString::fromStdString(number);
    }
    const std::string expected = UnderHeadings(reports);
    // Two ways for the start to fail, which must look the same from outside, so one expected
    // output serves both.
    for (const char* shim : {NO_STACK_MEMORY_SHIM, LIBRARY_START_ERROR_SHIM}) {
      const ProcessOutcome outcome = RunQuorbel(arguments, {}, shim);
      EXPECT_EQ(outcome.exitCode, c.err.empty() ? 0 : 1) << shim;
      EXPECT_EQ(outcome.out, expected) << shim;
      // The order counts: the number's error comes first and the warning last, once, though more
      // numbers follow the failed one.
      EXPECT_EQ(outcome.err, c.err) << shim;
    }
  }
  // A walk asked for needs no primes: the number is walked, to its factors.
  const ProcessOutcome walked = RunQuorbel({"--report", "--walk", kLibraryProvenProduct}, {}, NO_STACK_MEMORY_SHIM);
  EXPECT_EQ(walked.exitCode, 0);
  EXPECT_NE(walked.out.find("Factors: 3 * 309485388556213825289882183"), std::string::npos);
}

TEST(QuorbelFailures, HelpAndVersionGoToStandardOutput) {
  EXPECT_NE(RunQuorbel({"--help"}).out.find("--report"), std::string::npos);
  // QUORBEL_VERSION must be a string literal, as it is joined to its neighbours at compile time.
  EXPECT_EQ(RunQuorbel({"--version"}).out, "quorbel " QUORBEL_VERSION "\n");
}

// The start factor that --help names is the one a report takes when no
// --center is given, which another start factor would change.
TEST(QuorbelHelp, NamesTheStartFactorThatAReportTakesByDefault) {
  const std::string help = RunQuorbel({"--help"}).out;
  const std::string before = "(default ";
  // Takes the first "(default " in the help, so an option listed earlier with a default of its own
  // would be read instead.
  const std::size_t start = help.find(before);
  ASSERT_NE(start, std::string::npos) << help;
  const std::size_t end = help.find(')', start);
  // The text between the marker and the parenthesis. The marker has 9 characters: with "(default
  // 7)" at 40, the parenthesis is at 50, and 50 - 40 - 9 = 1 character is taken from 49.
  const QString named = QString::fromStdString(help.substr(start + before.size(), end - start - before.size()));
  const std::string byDefault = RunQuorbel({"--report", "91"}).out;
  EXPECT_EQ(RunQuorbel({"--report", "--center", named, "91"}).out, byDefault) << named.toStdString();
  // Without this check, a program that ignored --center would pass the one above.
  EXPECT_NE(RunQuorbel({"--report", "--center", "2", "91"}).out, byDefault);
}

}  // namespace
}  // namespace quorbel::testing
