/*
 * Decides from the argument list alone whether it holds nothing but known window options, stopping
 * at the first argument that fails.
 */
#include "cli/window_arguments.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorbel {
namespace {

constexpr std::array<std::string_view, 15> kValued = {
    "style",         "stylesheet", "qmljsdebugger",   "platform",    "platformpluginpath",
    "platformtheme", "plugin",     "qwindowgeometry", "qwindowicon", "qwindowtitle",
    "session",       "display",    "geometry",        "dialogs",     "fontengine"};
constexpr std::array<std::string_view, 2> kFlags = {"widgetcount", "reverse"};

bool Holds(const auto& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool OnlyWindowArguments(int argc, const char* const argv[]) {
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    if (!argument.starts_with('-')) return false;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = argument.find('=');
    // With no "=", the length is npos and the name is the whole argument.
    const std::string_view name = argument.substr(0, equals);
    // A flag takes no value: "-reverse=1" falls through to the valued names and is refused there.
    if (Holds(kFlags, name) && equals == std::string_view::npos) continue;
    if (!Holds(kValued, name)) return false;
    // Steps over the value in the next argument, which is accepted unread, even with a leading
    // dash.
    if (equals == std::string_view::npos && ++i == argc) return false;  // its value is missing
  }
  return true;
}

}  // namespace quorbel
