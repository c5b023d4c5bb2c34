#pragma once

#include "engine/run_request.h"

namespace quorbel {

// The flags and the remembered root that the window keeps for its whole
// life, the runs' shared flags among them; all clear when it opens.
struct WindowState : RunFlags {
  bool bCancel = false;      // Esc pressed; the search stops at its next candidate
  bool bCtrl = false;        // Ctrl held since the last key release
  bool bShift = false;       // Shift pressed since the last generated number
  bool bLiveUpdate = false;  // show the current candidate while searching
};

}  // namespace quorbel
