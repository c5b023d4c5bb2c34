/*
 * Reads the column count from the terminal's window size through TIOCGWINSZ.
 */
#include "cli/terminal_width.h"

#include <sys/ioctl.h>

namespace quorbel {

int TerminalColumns(int file) {
  winsize size{};
  if (ioctl(file, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

}  // namespace quorbel
