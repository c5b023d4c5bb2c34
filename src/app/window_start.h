#pragma once

namespace quorbel {

// Without a display Qt ends a program that opens a window with an abort and
// a core file. While it lives, Qt's fatal message ends the program with
// status 1 and one message on standard error: "quorbel: cannot open a
// window: no display (use --report for the command line)" when the platform
// plugin was there but could not connect, and otherwise what failed, in
// Qt's words. The platform plugins' complaints that lead up to it are kept
// back until then, and left out when the window opens.
class WindowStartGuard {
 public:
  WindowStartGuard();
  ~WindowStartGuard();
  WindowStartGuard(const WindowStartGuard&) = delete;
  WindowStartGuard& operator=(const WindowStartGuard&) = delete;
};

}  // namespace quorbel
