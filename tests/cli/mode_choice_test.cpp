#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <string>
#include <vector>

#include "cli/window_arguments.h"
#include "quorbel_process.h"
#include "support/param_names.h"

namespace quorbel::testing {
namespace {

struct ArgumentsCase {
  std::vector<const char*> arguments;  // after the program name
  bool window;
};

class WindowArguments : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(WindowArguments, OpenTheWindowOnlyForQtsOwnWindowOptions) {
  std::vector<const char*> argv = {"quorbel"};
  argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  EXPECT_EQ(OnlyWindowArguments(static_cast<int>(argv.size()), argv.data()), GetParam().window);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowArguments,
                         ::testing::Values(ArgumentsCase{{}, true}, ArgumentsCase{{"-platform", "offscreen"}, true},
                                           ArgumentsCase{{"--style", "Fusion", "-reverse"}, true},
                                           ArgumentsCase{{"-style=Fusion"}, true}, ArgumentsCase{{"-platform"}, false},
                                           ArgumentsCase{{"-reverse=1"}, false}, ArgumentsCase{{"--report"}, false},
                                           ArgumentsCase{{"91"}, false},
                                           ArgumentsCase{{"-platform", "offscreen", "--help"}, false},
                                           ArgumentsCase{{"-h"}, false}),
                         [](const auto& paramInfo) { return ParamNameFromArguments(paramInfo.param.arguments); });

// Starts the built program as StartQuorbel does, with the dynamic loader
// reporting on standard error each shared library it maps and starts.
void StartReportingLoads(QProcess& process, const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  environment.insert("LD_DEBUG", "files");
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(QUORBEL_BINARY), arguments);
  process.waitForStarted(-1);
}

// The end of the loader's "calling init:" line for the window's platform
// plugin, which comes once the window library and Qt are in and the
// window's application is being made; the plugin's "file=" line goes on.
constexpr const char* kPlatformStarted = "platforms/libqoffscreen.so\n";

TEST(QuorbelModes, QtWindowOptionsAloneOpenTheWindow) {
  QProcess process;
  StartReportingLoads(process, {"-platform", "offscreen"});
  std::string loads;
  ASSERT_TRUE(WaitForOutput(process, loads, kPlatformStarted, QProcess::StandardError));
  EXPECT_EQ(process.state(), QProcess::Running);
  process.kill();
  process.waitForFinished(-1);
  EXPECT_EQ(process.exitStatus(), QProcess::CrashExit) << "ended by the kill, not by itself";
}

// The libraries the loader reports mapping for a run of the built program.
std::string ReportLoads(const QStringList& arguments) {
  QProcess report;
  StartReportingLoads(report, arguments);
  report.waitForFinished(-1);
  return report.readAllStandardError().toStdString();
}

TEST(QuorbelModes, OnlyTheWindowLoadsQt) {
  const std::string reportLoads = ReportLoads({"--report", "91"});
  ASSERT_NE(reportLoads.find("file=libc.so"), std::string::npos) << reportLoads;
  for (const char* module : {"libQt6", "libicu", "libglib", "libpcre2", "libquorbel-window"}) {
    EXPECT_EQ(reportLoads.find(module), std::string::npos) << module;
  }

  QProcess window;
  StartReportingLoads(window, {"-platform", "offscreen"});
  std::string windowLoads;
  ASSERT_TRUE(WaitForOutput(window, windowLoads, kPlatformStarted, QProcess::StandardError));
  window.kill();
  window.waitForFinished(-1);
  for (const char* module : {"libQt6Gui", "libQt6Widgets", "libquorbel-window"}) {
    EXPECT_NE(windowLoads.find(module), std::string::npos) << module;
  }
}

// 91 is factored and proven by the program's own stages; the other number
// is 3 times a prime whose proof is PARI's.
TEST(QuorbelModes, OnlyANumberThatNeedsPariLoadsIt) {
  const std::string ownLoads = ReportLoads({"--report", "91"});
  ASSERT_NE(ownLoads.find("file=libc.so"), std::string::npos) << ownLoads;
  const std::string pariLoads = ReportLoads({"--report", "91", kLibraryProvenProduct});
  for (const char* module : {"libquorbel-pari", "libpari"}) {
    EXPECT_EQ(ownLoads.find(module), std::string::npos) << module;
    EXPECT_NE(pariLoads.find(module), std::string::npos) << module;
  }
}

// Qt would abort with a core file; the program says why and exits with 1.
TEST(QuorbelModes, WithoutADisplayTheWindowSaysSoAndExitsWithOne) {
  const std::string expected = "quorbel: cannot open a window: no display (use --report for the command line)\n";
  const ProcessOutcome none = RunQuorbel({});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.err, expected);

  QProcess unanswered;  // a display that no server answers
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("WAYLAND_DISPLAY");
  environment.insert("DISPLAY", ":4321");
  environment.insert("QT_QPA_PLATFORM", "xcb");
  unanswered.setProcessEnvironment(environment);
  unanswered.start(QStringLiteral(QUORBEL_BINARY), QStringList{});
  ASSERT_TRUE(unanswered.waitForFinished(-1));
  EXPECT_EQ(unanswered.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(unanswered.exitCode(), 1);
  EXPECT_EQ(unanswered.readAllStandardError().toStdString(), expected);
}

// A platform that is not there is no missing display: the message names it.
TEST(QuorbelModes, AnUnknownPlatformIsNamedAsWhatFailed) {
  QProcess bogus;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(name);
  environment.insert("QT_QPA_PLATFORM", "bogus");
  bogus.setProcessEnvironment(environment);
  bogus.start(QStringLiteral(QUORBEL_BINARY), QStringList{});
  ASSERT_TRUE(bogus.waitForFinished(-1));
  EXPECT_EQ(bogus.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(bogus.exitCode(), 1);
  const std::string err = bogus.readAllStandardError().toStdString();
  EXPECT_EQ(err.rfind("quorbel: cannot open a window: Could not find the Qt platform plugin \"bogus\"", 0), 0) << err;
  EXPECT_EQ(err.find("no display"), std::string::npos) << err;
  EXPECT_EQ(err.back(), '\n');
}

TEST(QuorbelModes, TheReportLoadsNoPlatformPluginEvenWhenOneIsNamed) {
  // Without a display the xcb plugin would abort a program that made a window.
  qputenv("QT_QPA_PLATFORM", "xcb");
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(QUORBEL_BINARY), {"--report", "97"});
  ASSERT_TRUE(process.waitForFinished(-1));
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_EQ(process.readAllStandardOutput().toStdString(), "Prime: 1 * 97\n\n");
}

}  // namespace
}  // namespace quorbel::testing
