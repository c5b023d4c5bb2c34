/*
 * Builds the literal one code point at a time, escaping quotes, backslashes and control characters
 * and writing the rest as UTF-8.
 */
#include "cli/json_text.h"

#include <cstdio>

#include "cli/utf8_text.h"

namespace quorbel {

std::string JsonString(std::string_view text) {
  std::string quoted = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const CodePoint point = CodePointAt(text, at);
    at += point.length;
    switch (point.value) {
      case U'"': quoted += "\\\""; break;
      case U'\\': quoted += "\\\\"; break;
      case U'\n': quoted += "\\n"; break;
      case U'\r': quoted += "\\r"; break;
      case U'\t': quoted += "\\t"; break;
      default:
        if (point.value < 0x20) {
          char escape[7];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(point.value));
          quoted += escape;
        } else {
          AppendUtf8(point.value, quoted);
        }
    }
  }
  return quoted + '"';
}

}  // namespace quorbel
