#include "cli/number_source.h"

#include <unistd.h>

#include <utility>

#include "cli/input_lines.h"
#include "cli/terminal_lines.h"

namespace quorbel {
namespace {

constexpr const char* kBlanks = " \t";

// Where a terminal reader echoes what is typed: a terminal among standard
// output and standard error, or -1 when neither is one.
int EchoFile() {
  if (isatty(STDOUT_FILENO) == 1) return STDOUT_FILENO;
  if (isatty(STDERR_FILENO) == 1) return STDERR_FILENO;
  return -1;
}

// The blank-separated words of a line, in order.
void SplitWords(const std::string& line, std::deque<std::string>& words) {
  std::size_t start = line.find_first_not_of(kBlanks);
  while (start != std::string::npos) {
    const std::size_t end = line.find_first_of(kBlanks, start);
    words.push_back(line.substr(start, end - start));
    start = end == std::string::npos ? end : line.find_first_not_of(kBlanks, end);
  }
}

}  // namespace

NumberSource::NumberSource(const std::vector<std::string>& arguments, bool inputClosed, ProgressMeter* progress)
    : arguments_(arguments), progress_(progress) {
  if (!arguments_.empty()) return;
  typed_ = !inputClosed && isatty(STDIN_FILENO) == 1;
  if (typed_ && EchoFile() >= 0) reader_ = TerminalLines::Open(EchoFile());
  if (!reader_) reader_ = std::make_unique<InputLines>(inputClosed);
}

std::optional<std::string> NumberSource::Next() {
  if (!arguments_.empty()) {
    if (given_ == arguments_.size()) return std::nullopt;
    return arguments_[given_++];
  }
  while (words_.empty()) {
    if (!ReadWords(true)) return std::nullopt;
  }
  std::string word = std::move(words_.front());
  words_.pop_front();
  return word;
}

bool NumberSource::Ready() {
  if (!arguments_.empty() || !words_.empty()) return true;
  // Blank lines that have arrived are passed over, so that Next() does
  // not wait behind them.
  while (reader_->Ready()) {
    if (!ReadWords(false) || !words_.empty()) return true;
  }
  return false;
}

bool NumberSource::ReadWords(bool wait) {
  const bool waits = !reader_->Ready();
  if (waits && !wait) return false;
  if (waits && progress_ != nullptr) progress_->InputWaitStarted();
  std::optional<InputLine> line = reader_->Next();
  if (waits && progress_ != nullptr) progress_->InputWaitEnded();
  if (!line) return false;
  if (!line->cut) {
    SplitWords(line->text, words_);
  } else if (line->text.find_first_of(kBlanks) == std::string::npos) {
    // One word past the limit: refused as its first bytes are.
    words_.push_back(std::move(line->text));
  } else {
    // Words whose end was dropped: marked as cut, so that the line is
    // refused as a whole rather than read as its first words.
    words_.push_back(std::move(line->text) + "\u2026");
  }
  return true;
}

const std::string& NumberSource::Failure() const {
  static const std::string kNone;
  return reader_ ? reader_->Failure() : kNone;
}

LineSource NumberSource::Lines() {
  return {[this] { return Next(); }, [this] { return Ready(); }, [this] { return Headed(); }};
}

}  // namespace quorbel
