#include "cli/input_lines.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "cli/interrupt_flag.h"

namespace quorbel {
namespace {

// How long a wait for input may go before the interrupt flag is looked at:
// a signal that lands between the look and the wait interrupts nothing.
constexpr int kPollMilliseconds = 50;
constexpr std::size_t kReadBytes = 65536;
// A byte more than the kept line is looked at: it tells a line just past
// the limit from one at it, and a CR LF's CR from the line's last byte.
constexpr std::size_t kKeptBytes = kLongestKeptLine + 1;

// The line without the CR of a CR LF, cut to the kept length.
InputLine Kept(std::string text, bool dropped) {
  if (!dropped && text.ends_with('\r')) text.pop_back();
  return KeptLine(std::move(text), dropped);
}

}  // namespace

InputLines::InputLines(bool closed) : closed_(closed) {}

std::optional<InputLine> InputLines::Next() {
  while (true) {
    if (std::optional<InputLine> line = TakeLine()) return line;
    if (ended_ || !Fill()) {
      ended_ = true;
      if (begin_ == buffer_.size() || InterruptRequested()) return std::nullopt;
      InputLine last = Kept(buffer_.substr(begin_), cut_);
      buffer_.clear();
      begin_ = searched_ = 0;
      cut_ = false;
      return last;
    }
  }
}

std::optional<InputLine> InputLines::TakeLine() {
  if (lineEnd_ == std::string::npos) return std::nullopt;
  InputLine line = Kept(buffer_.substr(begin_, lineEnd_ - begin_), cut_);
  begin_ = searched_ = lineEnd_ + 1;
  lineEnd_ = std::string::npos;
  cut_ = false;
  FindLineEnd();
  return line;
}

void InputLines::FindLineEnd() {
  const std::size_t end = buffer_.find('\n', searched_);
  const std::size_t stop = end == std::string::npos ? buffer_.size() : end;
  const std::size_t keptEnd = begin_ + kKeptBytes;
  if (stop > keptEnd) {
    // The bytes past the kept length, up to the line end, are dropped.
    buffer_.erase(keptEnd, stop - keptEnd);
    cut_ = true;
  }
  searched_ = std::min(stop, keptEnd);
  if (end != std::string::npos) lineEnd_ = searched_;
}

bool InputLines::Fill() {
  if (closed_) {
    failure_ = std::strerror(EBADF);
    return false;
  }
  // The lines taken leave the buffer once per read, not once each.
  buffer_.erase(0, begin_);
  searched_ -= begin_;
  begin_ = 0;
  pollfd input{STDIN_FILENO, POLLIN, 0};
  while (!InterruptRequested()) {
    if (poll(&input, 1, kPollMilliseconds) <= 0) continue;
    if ((input.revents & POLLNVAL) != 0) {
      failure_ = std::strerror(EBADF);
      return false;
    }
    const std::size_t before = buffer_.size();
    buffer_.resize(before + kReadBytes);
    const ssize_t count = read(STDIN_FILENO, buffer_.data() + before, kReadBytes);
    buffer_.resize(before + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    if (count > 0) {
      FindLineEnd();
      return true;
    }
    if (count == 0) return false;
    if (errno != EINTR) {
      failure_ = std::strerror(errno);
      return false;
    }
  }
  return false;
}

}  // namespace quorbel
