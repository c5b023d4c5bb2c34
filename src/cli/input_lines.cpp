/*
 * Collects standard input in a buffer and cuts lines from it. Next takes a buffered line if there
 * is one and otherwise calls Fill, which waits in short steps and adds one chunk at most.
 */
#include "cli/input_lines.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "cli/interrupt_flag.h"

namespace quorbel {
namespace {

// How long a wait for input may go before the interrupt flag is looked at:
// a signal that lands between the look and the wait interrupts nothing.
constexpr int kPollMilliseconds = 50;

}  // namespace

InputLines::InputLines(bool closed) : closed_(closed) {}

std::optional<std::string> InputLines::Next() {
  while (true) {
    if (std::optional<std::string> line = TakeLine()) return line;
    if (ended_ || !Fill()) {
      ended_ = true;
      // A last line without a line end still counts: "7\n8" gives 7, then 8, then nothing. After
      // an interrupt the rest may be half a line, so it is dropped.
      if (buffer_.empty() || InterruptRequested()) return std::nullopt;
      return std::exchange(buffer_, {});
    }
  }
}

std::optional<std::string> InputLines::TakeLine() {
  const std::size_t end = buffer_.find('\n');
  if (end == std::string::npos) return std::nullopt;
  std::string line = buffer_.substr(0, end);
  buffer_.erase(0, end + 1);
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

bool InputLines::Fill() {
  if (closed_) {
    failure_ = std::strerror(EBADF);
    return false;
  }
  pollfd input{STDIN_FILENO, POLLIN, 0};
  while (!InterruptRequested()) {
    // A timeout and a wait broken by a signal both go back to the loop's look at the flag.
    if (poll(&input, 1, kPollMilliseconds) <= 0) continue;
    if ((input.revents & POLLNVAL) != 0) {
      failure_ = std::strerror(EBADF);
      return false;
    }
    char chunk[4096];
    const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk);
    if (count > 0) {
      buffer_.append(chunk, static_cast<std::size_t>(count));
      return true;
    }
    if (count == 0) return false;
    // EINTR is no failure; the loop condition decides whether to read again.
    if (errno != EINTR) {
      failure_ = std::strerror(errno);
      return false;
    }
  }
  return false;
}

}  // namespace quorbel
