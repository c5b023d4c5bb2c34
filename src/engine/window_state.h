#pragma once

#include "numbers/decimal.h"

namespace quorbel {

// The flags and the remembered root that the window keeps for its whole life;
// all clear when it opens.
struct WindowState {
  bool bCancel = false;       // Esc pressed; the search stops at its next candidate
  bool bRootPending = false;  // a perfect square's root waits to be factored
  bool bCtrl = false;         // Ctrl held since the last key release
  bool bShift = false;        // Shift pressed since the last generated number
  bool bNonprime = false;     // a listed factor failed the primality test
  bool bTestFactor = false;   // a double-clicked factor is being split
  bool bLiveUpdate = false;   // show the current candidate while searching
  Decimal vRoot;              // square root estimate of the last run's number
};

}  // namespace quorbel
