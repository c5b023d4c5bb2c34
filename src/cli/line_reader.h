#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quorbel {

// A line is kept up to this many bytes and the rest of it dropped as it is
// read: far more than any number's text and its echo need, so that a line
// of any length is refused as its first bytes are, in flat memory.
inline constexpr std::size_t kLongestKeptLine = 4096;

// One line of input without its line end: its first kLongestKeptLine
// bytes, and whether more were dropped.
struct InputLine {
  std::string text;
  bool cut = false;
};

// text as a line is kept: its first kLongestKeptLine bytes, cut when it
// had more or when dropped says that bytes of it were already left out.
InputLine KeptLine(std::string text, bool dropped = false);

// Where the lines of standard input come from: a pipe or file, or someone
// typing at a terminal.
class LineReader {
 public:
  LineReader() = default;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  virtual ~LineReader() = default;

  // The next line; nothing at the end of input, after an interrupt or when
  // standard input cannot be read.
  virtual std::optional<InputLine> Next() = 0;
  // Whether Next() would return without waiting.
  virtual bool Ready() const = 0;
  // Why standard input could not be read, as the system says it, or "".
  virtual const std::string& Failure() const = 0;
};

}  // namespace quorbel
