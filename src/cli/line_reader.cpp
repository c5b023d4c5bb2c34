/*
 * Applies the length limit to one line.
 */
#include "cli/line_reader.h"

#include <utility>

namespace quorbel {

InputLine KeptLine(std::string text, bool dropped) {
  InputLine line{std::move(text), dropped};
  // At exactly 4096 bytes, cut stays as dropped set it.
  if (line.text.size() > kLongestKeptLine) {
    line.text.resize(kLongestKeptLine);
    line.cut = true;
  }
  return line;
}

}  // namespace quorbel
