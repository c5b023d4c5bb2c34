#include "factorization/module_path.h"

#include <system_error>

namespace quorbel {

std::optional<std::filesystem::path> ProgramFileFromProc() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return program;
}

std::filesystem::path ModulePath(std::string_view fileName, const ProgramFileReader& programFile) {
  const std::filesystem::path buildTree = QUORBEL_BUILD_TREE;
  const std::optional<std::filesystem::path> program = programFile();
  if (!program || !program->is_absolute()) return std::filesystem::path(QUORBEL_INSTALLED_MODULE_DIR) / fileName;
  const std::filesystem::path programFolder = program->parent_path().lexically_normal();
  // Test programs live in other folders of the build tree than the binary.
  const std::filesystem::path fromBuildTree = programFolder.lexically_relative(buildTree);
  if (!fromBuildTree.empty() && *fromBuildTree.begin() != "..") {
    return std::filesystem::path(QUORBEL_BUILT_MODULE_DIR) / fileName;
  }
  return (programFolder / QUORBEL_MODULE_DIR_FROM_PROGRAM / fileName).lexically_normal();
}

}  // namespace quorbel
