#pragma once

namespace quorbel {

// The columns of the terminal that file writes to; 0 when it is no
// terminal or does not say.
int TerminalColumns(int file);

}  // namespace quorbel
