#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorbel {

// The code point that starts at text[at], and how many bytes it takes; a
// byte that does not start a well-formed UTF-8 sequence (a stray
// continuation, an overlong form, a surrogate, beyond U+10FFFF, cut short)
// is U+FFFD, one byte long.
struct CodePoint {
  char32_t value;
  std::size_t length;
};
CodePoint CodePointAt(std::string_view text, std::size_t at);

// Appends the UTF-8 bytes of a code point.
void AppendUtf8(char32_t value, std::string& out);

}  // namespace quorbel
