#pragma once

#include <string>
#include <string_view>

namespace quorbel {

// Refused text as standard error shows it: at most kLongestEcho characters
// and then "…", control characters written as \xHH, and a byte that is not
// well-formed UTF-8 as U+FFFD, so that a long or binary line cannot flood
// or drive the terminal.
inline constexpr std::size_t kLongestEcho = 60;
std::string ShortEcho(std::string_view text);

}  // namespace quorbel
