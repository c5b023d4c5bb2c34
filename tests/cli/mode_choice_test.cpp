#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <ostream>
#include <string>
#include <vector>

#include "cli/window_arguments.h"
#include "quorbel_process.h"
#include "support/param_names.h"

namespace quorbel::testing {
namespace {

// Qt's window options as its documentation lists them for a QApplication
// and a QGuiApplication (with the X11 ones), and whether each takes the
// next argument as its value.
struct QtOption {
  const char* name;
  bool valued;
};

constexpr QtOption kQtOptions[] = {
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"reverse", false},
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"font", true},
    {"fn", true},
    {"background", true},
    {"bg", true},
    {"foreground", true},
    {"fg", true},
    {"button", true},
    {"btn", true},
    {"name", true},
    {"title", true},
    {"visual", true},
    {"ncols", true},
    {"cmap", false},
    {"im", true},
    {"inputstyle", true},
    {"noxim", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

std::string Joined(const std::vector<char*>& arguments) {
  std::string joined;
  for (const char* argument : arguments) joined += std::string("[") + argument + ']';
  return joined;
}

// Each option, with one dash and with two, goes to Qt with its value; what
// comes before and after it stays the program's own.
TEST(WindowArguments, EachOfQtsOptionsGoesToQtWithItsValue) {
  for (const QtOption& option : kQtOptions) {
    for (const char* dashes : {"-", "--"}) {
      const std::string name = std::string(dashes) + option.name;
      SCOPED_TRACE(name);
      std::vector<std::string> texts = {"quorbel", "--report", name, "v", "91"};
      std::vector<char*> argv;
      argv.reserve(texts.size());
      for (std::string& text : texts) argv.push_back(text.data());
      const PartedArguments parted = PartWindowArguments(static_cast<int>(argv.size()), argv.data());
      EXPECT_EQ(parted.valueMissing, "");
      if (option.valued) {
        EXPECT_EQ(Joined(parted.window), "[quorbel][" + name + "][v]");
        EXPECT_EQ(Joined(parted.rest), "[quorbel][--report][91]");
      } else {
        EXPECT_EQ(Joined(parted.window), "[quorbel][" + name + "]");
        EXPECT_EQ(Joined(parted.rest), "[quorbel][--report][v][91]");
      }
    }
  }
}

struct PartingCase {
  std::vector<const char*> arguments;  // after the program name
  std::string window;
  std::string rest;
  std::string valueMissing;
};

void PrintTo(const PartingCase& c, std::ostream* os) {
  for (const char* argument : c.arguments) *os << argument << ' ';
}

class WindowArgumentParting : public ::testing::TestWithParam<PartingCase> {};

TEST_P(WindowArgumentParting, TakesOutQtsOptionsAsQtReadsThem) {
  const PartingCase& c = GetParam();
  std::vector<char*> argv = {const_cast<char*>("quorbel")};
  for (const char* argument : c.arguments) argv.push_back(const_cast<char*>(argument));
  const PartedArguments parted = PartWindowArguments(static_cast<int>(argv.size()), argv.data());
  EXPECT_EQ(parted.valueMissing, c.valueMissing);
  if (!c.valueMissing.empty()) return;
  EXPECT_EQ(Joined(parted.window), "[quorbel]" + c.window);
  EXPECT_EQ(Joined(parted.rest), "[quorbel]" + c.rest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowArgumentParting,
    ::testing::Values(
        PartingCase{{}, "", "", ""},
        PartingCase{{"-style=Fusion", "--stylesheet=a.qss", "-qmljsdebugger=port:3768"},
                    "[-style=Fusion][--stylesheet=a.qss][-qmljsdebugger=port:3768]",
                    "",
                    ""},
        PartingCase{{"-dialogs=none", "-fontengine=freetype"}, "[-dialogs=none][-fontengine=freetype]", "", ""},
        // A value that looks like an option is still the value, as Qt takes it.
        PartingCase{{"-title", "-reverse", "91"}, "[-title][-reverse]", "[91]", ""},
        // Qt reads no value after '=' for these, nor a prefix of a name.
        PartingCase{{"-platform=xcb", "-nogr", "-reverse=1"}, "", "[-platform=xcb][-nogr][-reverse=1]", ""},
        PartingCase{{"--report", "--", "-reverse", "-name", "x"}, "", "[--report][--][-reverse][-name][x]", ""},
        PartingCase{{"-", "-h"}, "", "[-][-h]", ""}, PartingCase{{"-reverse", "-name"}, "", "", "-name"}),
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

// Qt's options, and a number to factor, open the window rather than a
// usage error; the window is up once its platform plugin starts.
TEST(QuorbelModes, QtsOptionsAndANumberOpenTheWindow) {
  const QStringList cases[] = {{"-nograb"}, {"-name", "foo", "-title", "T"}, {"--reverse", "-style=Fusion"}, {"91"}};
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    QProcess process;
    StartReportingLoads(process, QStringList{"-platform", "offscreen"} + arguments);
    std::string loads;
    ASSERT_TRUE(WaitForOutput(process, loads, kPlatformStarted, QProcess::StandardError)) << loads;
    process.kill();
    process.waitForFinished(-1);
  }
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
