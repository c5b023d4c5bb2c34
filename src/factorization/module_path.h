#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace quorbel {

// The running program's own file, or nothing when it cannot be told.
using ProgramFileReader = std::function<std::optional<std::filesystem::path>()>;

// Reads /proc/self/exe.
std::optional<std::filesystem::path> ProgramFileFromProc();

// The absolute path of one of the modules the program loads at run time
// (the window library, the factoring library's module): the build tree's
// module folder for a program inside the build tree, the module folder
// beside the program's own folder for an installed program, and the folder
// it was installed to when the program's file cannot be told or is not
// absolute. Never a path that the current directory decides.
std::filesystem::path ModulePath(std::string_view fileName, const ProgramFileReader& programFile = ProgramFileFromProc);

}  // namespace quorbel
