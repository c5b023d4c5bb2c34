/*
 * Checks which command lines open the window and which stay on the command line, first by calling
 * OnlyWindowArguments directly, then by running the program and looking at its loaded libraries,
 * exit code and error text. An open window does not exit by itself, so these tests take a process
 * that outlives a short wait as one that opened it, and then kill it.
 */
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <string>
#include <vector>

#include "cli/window_arguments.h"
#include "quorbel_process.h"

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

// One argument outside Qt's window options is enough for false, even after a valid pair, as with
// -platform offscreen --help. An option that lacks its value (-platform) or has one it does not
// take (-reverse=1) gives false too. No arguments at all give true.
INSTANTIATE_TEST_SUITE_P(Cases, WindowArguments,
                         ::testing::Values(ArgumentsCase{{}, true}, ArgumentsCase{{"-platform", "offscreen"}, true},
                                           ArgumentsCase{{"--style", "Fusion", "-reverse"}, true},
                                           ArgumentsCase{{"-style=Fusion"}, true}, ArgumentsCase{{"-platform"}, false},
                                           ArgumentsCase{{"-reverse=1"}, false}, ArgumentsCase{{"--report"}, false},
                                           ArgumentsCase{{"91"}, false},
                                           ArgumentsCase{{"-platform", "offscreen", "--help"}, false},
                                           ArgumentsCase{{"-h"}, false}));

// The shared libraries the dynamic loader maps for a process, as its debug
// output names them.
std::string LoadedLibraries(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // This makes the glibc loader write the files it handles to stderr, which is why the function
  // returns that stream.
  environment.insert("LD_DEBUG", "files");
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(QUORBEL_BINARY), arguments);
  // A report run ends by itself, while a window run has to be killed. The second wait lets the
  // process end, so that the rest of its stderr can be read.
  if (!process.waitForFinished(1500)) {
    process.kill();
    process.waitForFinished();
  }
  return process.readAllStandardError().toStdString();
}

TEST(QuorbelModes, QtWindowOptionsAloneOpenTheWindow) {
  QProcess process;
  StartQuorbel(process, {"-platform", "offscreen"});
  EXPECT_FALSE(process.waitForFinished(1500)) << process.readAllStandardError().toStdString();
  process.kill();
  process.waitForFinished();
}

TEST(QuorbelModes, OnlyTheWindowLoadsQt) {
  const std::string report = LoadedLibraries({"--report", "91"});
  // Finding libpari shows that the loader's output was captured. Without this check the searches
  // below would also pass on an empty text.
  ASSERT_NE(report.find("libpari"), std::string::npos) << report;
  // These are beginnings of file names, so "libQt6" rules out every library whose name starts that
  // way.
  for (const char* module : {"libQt6", "libicu", "libglib", "libpcre2", "libquorbel-window"}) {
    EXPECT_EQ(report.find(module), std::string::npos) << module;
  }
  const std::string window = LoadedLibraries({"-platform", "offscreen"});
  for (const char* module : {"libQt6Gui", "libQt6Widgets", "libquorbel-window"}) {
    EXPECT_NE(window.find(module), std::string::npos) << module;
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
  ASSERT_TRUE(unanswered.waitForFinished(10000));
  // An abort would show up here as CrashExit; the exit code means something only after a normal
  // exit.
  EXPECT_EQ(unanswered.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(unanswered.exitCode(), 1);
  EXPECT_EQ(unanswered.readAllStandardError().toStdString(), expected);
}

TEST(QuorbelModes, TheReportLoadsNoPlatformPluginEvenWhenOneIsNamed) {
  // Without a display the xcb plugin would abort a program that made a window.
  qputenv("QT_QPA_PLATFORM", "xcb");
  QProcess process;
  // systemEnvironment copies the variables as they are at this moment, so the platform set above
  // must come first to reach the child.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(QUORBEL_BINARY), {"--report", "97"});
  ASSERT_TRUE(process.waitForFinished(10000));
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_EQ(process.readAllStandardOutput().toStdString(), "Prime: 1 * 97\n\n");
}

}  // namespace
}  // namespace quorbel::testing
