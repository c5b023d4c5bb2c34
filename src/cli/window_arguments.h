#pragma once

namespace quorbel {

// True when the arguments after the program name are only Qt's own window
// options (or there are none): then the program opens its window.
bool OnlyWindowArguments(int argc, const char* const argv[]);

}  // namespace quorbel
