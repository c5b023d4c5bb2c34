#pragma once

#include <QContextMenuEvent>
#include <QLineEdit>

#include "window/text_boundaries.h"

namespace quorbel {

// The piece of the factor box that its context menu offers to test: the
// selection; else, for a menu opened by the pointer, the word under it; else
// the word at the caret, or the one just before it. {-1, -1} for none.
TextSpan FactorInMenu(QLineEdit& box, const QContextMenuEvent& event);

}  // namespace quorbel
