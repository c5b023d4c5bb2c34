#include "cli/command_line_phrases.h"

namespace quorbel {

std::string Filled(std::string_view phrase, std::initializer_list<std::string_view> values) {
  constexpr std::string_view kPlace = "{}";
  std::string text;
  const auto* value = values.begin();
  for (std::size_t at = phrase.find(kPlace); at != std::string_view::npos && value != values.end();
       at = phrase.find(kPlace), ++value) {
    text += phrase.substr(0, at);
    text += *value;
    phrase.remove_prefix(at + kPlace.size());
  }
  text += phrase;
  return text;
}

}  // namespace quorbel
