#pragma once

#include <QPoint>
#include <QRect>

namespace quorbel {

// Where a window's frame goes so that it stays on the screen's available
// area: where it is if it lies within it, else moved back just as far as it
// runs over; a frame larger than the area is aligned with its left or top.
QPoint OnScreen(const QRect& frame, const QRect& available);

}  // namespace quorbel
