#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>

#include "packaging/tool_run.h"

namespace {

using quorbel::testing::RunTool;
using quorbel::testing::ToolRun;

// The Debian package as `cpack -G DEB` writes it from this build, checked
// at lintian's most demanding level: any tag, down to the pedantic ones,
// fails (hardening, stripping, changelog, copyright, maintainer scripts,
// desktop entry).
TEST(DebianPackage, PassesLintianWithNoTagAtAnyLevel) {
  const QString lintian = QStandardPaths::findExecutable("lintian");
  if (lintian.isEmpty()) GTEST_SKIP() << "lintian is not installed";
  QTemporaryDir packageDir;
  const ToolRun pack =
      RunTool(QStringLiteral(CPACK_COMMAND),
              {"-G", "DEB", "--config", QStringLiteral(BUILD_DIR "/CPackConfig.cmake"), "-B", packageDir.path()});
  ASSERT_EQ(pack.exitCode, 0) << pack.output;
  const std::filesystem::path deb =
      std::filesystem::path(packageDir.path().toStdString()) / "quorbel_" QUORBEL_VERSION "_amd64.deb";
  ASSERT_TRUE(std::filesystem::is_regular_file(deb)) << pack.output;

  const ToolRun check =
      RunTool(lintian, {"--pedantic", "--display-info", "--display-experimental", "--fail-on",
                        "error,warning,info,pedantic,experimental", QString::fromStdString(deb.string())});
  EXPECT_EQ(check.exitCode, 0) << check.output;
}

}  // namespace
