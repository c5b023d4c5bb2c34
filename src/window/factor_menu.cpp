/*
 * Chooses the text span for the context menu from the selection, the pointer or the caret, in that
 * order.
 */
#include "window/factor_menu.h"

#include "window/word_under_pointer.h"

namespace quorbel {

TextSpan FactorInMenu(QLineEdit& box, const QContextMenuEvent& event) {
  if (box.hasSelectedText()) {
    return {box.selectionStart(), box.selectionEnd()};
  }
  if (event.reason() == QContextMenuEvent::Mouse) {
    return WordAround(box.text(), CharacterUnderPointer(box, event.pos()));
  }
  const int caret = box.cursorPosition();
  const TextSpan after = WordAround(box.text(), caret);
  // A negative start means no word was found at the caret.
  return after.start >= 0 ? after : WordAround(box.text(), caret - 1);
}

}  // namespace quorbel
