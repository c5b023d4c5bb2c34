#pragma once

#include <string>
#include <string_view>

namespace quorbel {

// text as a JSON string literal, quotes included, in valid UTF-8: a byte
// that is not part of a well-formed sequence becomes U+FFFD.
std::string JsonString(std::string_view text);

}  // namespace quorbel
