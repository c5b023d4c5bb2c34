#pragma once

#include <string>
#include <string_view>

namespace quorbel {

// text as a JSON string literal, quotes included.
std::string JsonString(std::string_view text);

}  // namespace quorbel
