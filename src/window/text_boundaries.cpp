/*
 * Cuts a text into the characters and words a screen reader steps through. SpanAt resolves the
 * special offsets and finds the piece there; SpanBefore and SpanAfter find that piece first and
 * then ask SpanAt for its neighbour.
 */
#include "window/text_boundaries.h"

namespace quorbel {

namespace {

constexpr TextSpan kNoSpan{-1, -1};

TextSpan CharacterAt(const QString& text, int offset) {
  const int length = static_cast<int>(text.size());
  if (offset == length) {
    return {length, length};
  }
  if (offset > 0 && text[offset].isLowSurrogate() && text[offset - 1].isHighSurrogate()) {
    return {offset - 1, offset + 1};
  }
  if (offset + 1 < length && text[offset].isHighSurrogate() && text[offset + 1].isLowSurrogate()) {
    return {offset, offset + 2};
  }
  return {offset, offset + 1};
}

bool WordStartsAt(const QString& text, int offset) {
  return !text[offset].isSpace() && (offset == 0 || text[offset - 1].isSpace());
}

// Walks back to the start of a word, then on to the next start. In "12 * 5" offset 4, a blank,
// gives {3, 5}; offset 6, the end, steps back to 5 and gives {5, 6}.
TextSpan WordAt(const QString& text, int offset) {
  const int length = static_cast<int>(text.size());
  if (length == 0) {
    return {0, 0};
  }
  int start = offset == length ? length - 1 : offset;
  while (start > 0 && !WordStartsAt(text, start)) {
    --start;
  }
  int end = start + 1;
  while (end < length && !WordStartsAt(text, end)) {
    ++end;
  }
  return {start, end};
}

}  // namespace

TextSpan SpanAt(const QString& text, int offset, int caret, QAccessible::TextBoundaryType type) {
  const int length = static_cast<int>(text.size());
  if (offset == kEndOffset) {
    offset = length;
  } else if (offset == kCaretOffset) {
    offset = caret;
  }
  if (offset < 0 || offset > length) {
    return kNoSpan;
  }
  switch (type) {
    case QAccessible::CharBoundary: return CharacterAt(text, offset);
    case QAccessible::WordBoundary: return WordAt(text, offset);
    default: return {0, length};
  }
}

TextSpan SpanBefore(const QString& text, int offset, int caret, QAccessible::TextBoundaryType type) {
  const TextSpan at = SpanAt(text, offset, caret, type);
  if (at == kNoSpan) {
    return kNoSpan;
  }
  // Without this, start - 1 would be -1, which SpanAt takes for the end of the text.
  if (at.start == 0) {
    return {0, 0};
  }
  return SpanAt(text, at.start - 1, caret, type);
}

TextSpan SpanAfter(const QString& text, int offset, int caret, QAccessible::TextBoundaryType type) {
  const TextSpan at = SpanAt(text, offset, caret, type);
  const int length = static_cast<int>(text.size());
  if (at == kNoSpan) {
    return kNoSpan;
  }
  // Without this, a word asked for at the end would be the last word over again.
  if (at.end >= length) {
    return {length, length};
  }
  return SpanAt(text, at.end, caret, type);
}

}  // namespace quorbel
