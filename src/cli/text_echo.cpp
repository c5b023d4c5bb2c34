/*
 * Turns text into a short printable form, one code point at a time through CodePointAt and
 * AppendUtf8.
 */
#include "cli/text_echo.h"

#include <cstdio>

#include "cli/utf8_text.h"

namespace quorbel {

std::string ShortEcho(std::string_view text) {
  std::string echo;
  std::size_t shown = 0;
  for (std::size_t at = 0; at < text.size(); ++shown) {
    // Tested only while bytes remain, so text of exactly 60 characters gets no ellipsis; an escape
    // counts as one.
    if (shown == kLongestEcho) return echo + "\u2026";
    const CodePoint point = CodePointAt(text, at);
    at += point.length;
    if (point.value < 0x20 || (point.value >= 0x7F && point.value < 0xA0)) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(point.value));
      echo += escape;
    } else {
      AppendUtf8(point.value, echo);
    }
  }
  return echo;
}

}  // namespace quorbel
