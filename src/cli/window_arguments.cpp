/*
 * Sorts the command line in one pass into Qt's options for the window and the rest, keeping the
 * order within each list. Both lists start with the program's name. An option's name is looked up
 * in three tables, and one found in none of them goes to the rest.
 */
#include "cli/window_arguments.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorbel {
namespace {

// Qt's options that take the next argument as their value.
constexpr std::array<std::string_view, 26> kValued = {
    "style",         "stylesheet", "platform",        "platformpluginpath",
    "platformtheme", "plugin",     "qwindowgeometry", "qwindowicon",
    "qwindowtitle",  "session",    "display",         "geometry",
    "font",          "fn",         "background",      "bg",
    "foreground",    "fg",         "button",          "btn",
    "name",          "title",      "visual",          "ncols",
    "inputstyle",    "im"};
// Qt's options that stand alone.
constexpr std::array<std::string_view, 7> kFlags = {"widgetcount", "reverse", "cmap", "nograb",
                                                    "dograb",      "sync",    "noxim"};
// Qt's options that carry their value after '='.
constexpr std::array<std::string_view, 5> kJoined = {"style", "stylesheet", "qmljsdebugger", "dialogs", "fontengine"};

bool Holds(const auto& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

PartedArguments PartWindowArguments(int argc, char* argv[]) {
  PartedArguments parted;
  parted.window.push_back(argv[0]);
  parted.rest.push_back(argv[0]);
  int next = 1;
  for (; next < argc; ++next) {
    std::string_view argument = argv[next];
    if (argument == "--") break;
    if (!argument.starts_with('-') || argument == "-") {
      parted.rest.push_back(argv[next]);
      continue;
    }
    // One dash or two make no difference: "-style" and "--style" both become "style".
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = argument.find('=');
    // Only the name before '=' is looked up: "-style=x" goes to the window whole, but "-title=x"
    // matches no table and goes to the rest.
    const bool joined = equals != std::string_view::npos && Holds(kJoined, argument.substr(0, equals));
    if (joined || Holds(kFlags, argument)) {
      parted.window.push_back(argv[next]);
    } else if (Holds(kValued, argument)) {
      // The next argument is taken as the value whatever it looks like, even "--". An option that
      // comes last has none, so the sorting ends there with the option in valueMissing.
      if (next + 1 == argc) {
        parted.valueMissing = argv[next];
        return parted;
      }
      parted.window.push_back(argv[next]);
      parted.window.push_back(argv[++next]);
    } else {
      parted.rest.push_back(argv[next]);
    }
  }
  parted.rest.insert(parted.rest.end(), argv + next, argv + argc);  // from "--" on
  return parted;
}

}  // namespace quorbel
