#include "window/on_screen.h"

#include <algorithm>

namespace quorbel {

namespace {

// The start of a span of the length that lies within [first, end) where
// possible, moved as little as it can be.
int Within(int start, int length, int first, int end) { return std::max(first, std::min(start, end - length)); }

}  // namespace

QPoint OnScreen(const QRect& frame, const QRect& available) {
  return {Within(frame.x(), frame.width(), available.x(), available.x() + available.width()),
          Within(frame.y(), frame.height(), available.y(), available.y() + available.height())};
}

}  // namespace quorbel
