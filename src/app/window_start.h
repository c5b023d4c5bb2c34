#pragma once

namespace quorbel {

// Without a display Qt ends a program that opens a window with an abort and
// a core file. While it lives, Qt's fatal message ends the program with
// "quorbel: cannot open a window: no display (use --report for the command
// line)" on standard error and status 1, and the platform plugins'
// complaints that lead up to it are left out.
class WindowStartGuard {
 public:
  WindowStartGuard();
  ~WindowStartGuard();
  WindowStartGuard(const WindowStartGuard&) = delete;
  WindowStartGuard& operator=(const WindowStartGuard&) = delete;
};

}  // namespace quorbel
