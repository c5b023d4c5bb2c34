#pragma once

#include <string>
#include <vector>

namespace quorbel {

// The program's arguments parted in two: Qt's own window options, which go
// to Qt unchanged, and the rest, which the program reads itself.
struct PartedArguments {
  std::vector<char*> window;  // the program's name, then Qt's options with their values
  std::vector<char*> rest;    // the program's name, then every other argument
  std::string valueMissing;   // a Qt option given last without the value it takes
};

// Takes out, up to a "--", each option that Qt documents for a QApplication
// (-style, -platform, -nograb, -name ...; also spelt with two dashes), with
// the argument after it when it takes a value, or its value after '=' for
// the options Qt reads so (-style=, -stylesheet=, -qmljsdebugger=, -dialogs=,
// -fontengine=).
PartedArguments PartWindowArguments(int argc, char* argv[]);

}  // namespace quorbel
