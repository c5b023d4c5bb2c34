/*
 * Installs the build once into a temporary folder and checks the result as a user would receive
 * it: which files are there, what the program prints, where its modules load from and what the
 * desktop files say. The InstallTree fixture owns the folder and the outcome of the install, and
 * the tests only read them. Outside programs run through RunTool, except in ModuleStartedFrom,
 * which must read the output while the program is still running. Two tests hand files to external
 * validators and are skipped where those are not installed.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "packaging/tool_run.h"

namespace {

namespace fs = std::filesystem;

using quorbel::testing::RunTool;
using quorbel::testing::ToolRun;

// A file that cannot be opened reads as empty text, so the searches made in it fail instead of
// passing.
std::string FileText(const fs::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// One install of the build into a temporary prefix, shared by the tests.
class InstallTree : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The exit code is kept in install rather than
  // checked here, so that SetUp can report it for each test.
  static void SetUpTestSuite() {
    prefixDir = std::make_unique<QTemporaryDir>();
    install =
        RunTool(QStringLiteral(CMAKE_COMMAND), {"--install", QStringLiteral(BUILD_DIR), "--prefix", prefixDir->path()});
  }
  // Destroying the QTemporaryDir deletes the installed tree, so nothing may use Prefix() after
  // this.
  static void TearDownTestSuite() { prefixDir.reset(); }

  // A fatal failure in SetUp keeps the test body from running, so a failed install is reported as
  // such and not as a series of missing files.
  void SetUp() override { ASSERT_EQ(install.exitCode, 0) << install.output; }

  static fs::path Prefix() { return prefixDir->path().toStdString(); }

  // Runs a validator on an installed file, or skips when it is not installed.
  static void ExpectValid(const char* tool, QStringList arguments, const fs::path& file) {
    const QString program = QStandardPaths::findExecutable(tool);
    // The skip returns from this helper only, not from the calling test, so a call to ExpectValid
    // should be the last statement of its test.
    if (program.isEmpty()) GTEST_SKIP() << tool << " is not installed";
    arguments << QString::fromStdString(file.string());
    const ToolRun check = RunTool(program, arguments);
    EXPECT_EQ(check.exitCode, 0) << check.output;
  }

  static const char* const kAppId;

 private:
  static inline std::unique_ptr<QTemporaryDir> prefixDir;
  static inline ToolRun install;
};

const char* const InstallTree::kAppId = "org.quorbel.Quorbel";

TEST_F(InstallTree, HoldsTheBinaryDesktopEntryIconsMetadataManPageCopyrightAndChangelog) {
  const std::string id = kAppId;
  for (const std::string& relative : std::vector<std::string>{
           "bin/quorbel", "share/applications/" + id + ".desktop", "share/metainfo/" + id + ".metainfo.xml",
           "share/man/man1/quorbel.1.gz", "share/doc/quorbel/copyright", "share/doc/quorbel/changelog.gz",
           "share/icons/hicolor/16x16/apps/quorbel.png", "share/icons/hicolor/32x32/apps/quorbel.png",
           "share/icons/hicolor/48x48/apps/quorbel.png", "share/icons/hicolor/scalable/apps/quorbel.svg"}) {
    EXPECT_TRUE(fs::is_regular_file(Prefix() / relative)) << relative;
  }
  const ToolRun version = RunTool(QString::fromStdString((Prefix() / "bin/quorbel").string()), {"--version"});
  EXPECT_EQ(version.exitCode, 0);
  // RunTool merges standard error into the output, so a stray warning at startup fails this
  // comparison too.
  EXPECT_EQ(version.output, "quorbel " QUORBEL_VERSION "\n");
}

// The file the installed program's loader started the module of that name
// from, run with those arguments (and ended once it was started); empty
// when it never was.
fs::path ModuleStartedFrom(const fs::path& program, const QStringList& arguments, const std::string& name) {
  // The dynamic loader reports each library it starts; the module's line
  // names the file it was mapped from.
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With this setting the glibc loader writes its trace to standard error, which is why that
  // channel is the one read below.
  environment.insert("LD_DEBUG", "files");
  process.setProcessEnvironment(environment);
  process.setReadChannel(QProcess::StandardError);
  process.start(QString::fromStdString(program.string()), arguments);
  if (!process.waitForStarted(-1)) return {};
  const std::string started = "calling init: ";
  std::string loads;
  // The newline makes the name end its line, so a longer file name that merely begins with it does
  // not match.
  while (loads.find(name + '\n') == std::string::npos) {
    const bool more = process.waitForReadyRead(-1);
    loads += process.readAll().toStdString();
    // Output is added before this check, so the last lines of a program that has already ended are
    // still searched.
    if (!more && process.state() == QProcess::NotRunning) break;
  }
  // The window would stay open until someone closed it, so the program is ended as soon as the
  // module's line has been seen.
  process.kill();
  process.waitForFinished(-1);
  const std::size_t end = loads.find(name + '\n');
  if (end == std::string::npos) return {};
  // Searching backwards from the name finds the marker nearest to it. In "calling init: /p/m.so"
  // the marker is 14 characters long and the name starts at 17, so the 7 characters from 14 on
  // give "/p/m.so".
  const std::size_t line = loads.rfind(started, end);
  if (line == std::string::npos) return {};
  const std::size_t from = line + started.size();
  return loads.substr(from, end + name.size() - from);
}

// The window library, and PARI's module for a number whose proof is
// PARI's (3 times the prime 2 * 536871131^3 + 1).
TEST_F(InstallTree, TheInstalledProgramLoadsItsModulesFromTheInstalledModuleFolder) {
  const struct {
    QStringList arguments;
    std::string module;
  } cases[] = {
      {{"-platform", "offscreen"}, "libquorbel-window.so"},
      {{"--report", "928456165668641475869646549"}, "libquorbel-pari.so"},
  };
  for (const auto& c : cases) {
    // QUORBEL_WINDOW_DIR has to be relative, because joining an absolute path would drop the
    // prefix.
    const fs::path installed = Prefix() / QUORBEL_WINDOW_DIR / c.module;
    ASSERT_TRUE(fs::is_regular_file(installed)) << installed;
    const fs::path started = ModuleStartedFrom(Prefix() / "bin/quorbel", c.arguments, c.module);
    ASSERT_FALSE(started.empty()) << c.module << " was never started";
    // The loader may spell the path differently, through a link or "..", so both sides are
    // resolved first. canonical throws for a file that does not exist, hence the assertions before
    // it.
    EXPECT_EQ(fs::canonical(started), fs::canonical(installed));
  }
}

TEST_F(InstallTree, MetadataNamesTheDesktopEntryTheBinaryAndTheVersion) {
  const std::string id = kAppId;
  const std::string metainfo = FileText(Prefix() / "share/metainfo" / (id + ".metainfo.xml"));
  EXPECT_NE(metainfo.find("<id>" + id + "</id>"), std::string::npos);
  EXPECT_NE(metainfo.find(">" + id + ".desktop</launchable>"), std::string::npos);
  EXPECT_NE(metainfo.find("<binary>quorbel</binary>"), std::string::npos);
  EXPECT_NE(metainfo.find("<release version=\"" QUORBEL_VERSION "\""), std::string::npos);
  const std::string entry = FileText(Prefix() / "share/applications" / (id + ".desktop"));
  // A newline on both sides matches the whole line, so an Exec with extra arguments would not
  // pass.
  EXPECT_NE(entry.find("\nExec=quorbel\n"), std::string::npos);
  EXPECT_NE(entry.find("\nIcon=quorbel\n"), std::string::npos);
  // The class X11 gives the window: the application's name, "quorbel".
  EXPECT_NE(entry.find("\nStartupWMClass=quorbel\n"), std::string::npos);
}

TEST_F(InstallTree, DesktopEntryPassesDesktopFileValidate) {
  ExpectValid("desktop-file-validate", {}, Prefix() / "share/applications" / (std::string(kAppId) + ".desktop"));
}

TEST_F(InstallTree, MetadataPassesAppstreamValidation) {
  // The --no-net option keeps the check from depending on a network connection.
  ExpectValid("appstreamcli", {"validate", "--no-net"},
              Prefix() / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml"));
}

}  // namespace
