#include "factorization/module_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace quorbel {
namespace {

namespace fs = std::filesystem;

const fs::path kBuildTree = QUORBEL_BUILD_TREE;
const fs::path kBuilt = fs::path(QUORBEL_BUILT_MODULE_DIR) / "libquorbel-x.so";
const fs::path kInstalled = fs::path(QUORBEL_INSTALLED_MODULE_DIR) / "libquorbel-x.so";

struct PathCase {
  std::optional<fs::path> program;  // what the reader gives; none when it fails
  fs::path expected;
};

TEST(ModulePath, IsAlwaysAbsoluteAndNeverDecidedByTheWorkingFolder) {
  const PathCase cases[] = {
      {std::nullopt, kInstalled},
      {fs::path(), kInstalled},
      {fs::path("quorbel"), kInstalled},
      {fs::path("bin/quorbel"), kInstalled},
      {kBuildTree / "src/app/quorbel", kBuilt},
      {kBuildTree / "tests/factorization/some_test", kBuilt},
      {kBuildTree / "src/app/../app/quorbel", kBuilt},
      // A folder beside the build tree whose name only starts with its own.
      {fs::path(kBuildTree.string() + "-other") / "bin/quorbel",
       (fs::path(kBuildTree.string() + "-other/bin") / QUORBEL_MODULE_DIR_FROM_PROGRAM / "libquorbel-x.so")
           .lexically_normal()},
      {fs::path("/opt/q/bin/quorbel"),
       (fs::path("/opt/q/bin") / QUORBEL_MODULE_DIR_FROM_PROGRAM / "libquorbel-x.so").lexically_normal()},
  };
  for (const PathCase& c : cases) {
    const fs::path found = ModulePath("libquorbel-x.so", [&] { return c.program; });
    EXPECT_EQ(found, c.expected) << (c.program ? c.program->string() : "no program file");
    EXPECT_TRUE(found.is_absolute()) << found;
  }
}

TEST(ModulePath, FindsTheBuiltModulesFromATestProgram) {
  const fs::path pari = ModulePath(QUORBEL_PARI_MODULE);
  EXPECT_EQ(pari, fs::path(QUORBEL_BUILT_MODULE_DIR) / QUORBEL_PARI_MODULE);
  EXPECT_TRUE(fs::exists(pari)) << pari;
}

}  // namespace
}  // namespace quorbel
