#include "cli/output_sink.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <string_view>

#include "cli/interrupt_flag.h"
#include "cli/output_check.h"

namespace quorbel {
namespace {

// The end of the next piece of text to write from `from`: as many whole
// lines as one atomic write takes, else the one line, however long.
std::size_t PieceEnd(std::string_view text, std::size_t from) {
  const std::size_t atomicEnd = std::min(text.size(), from + PIPE_BUF);
  if (atomicEnd == text.size()) return atomicEnd;
  const std::size_t lastLineEnd = text.rfind('\n', atomicEnd - 1);
  if (lastLineEnd != std::string_view::npos && lastLineEnd >= from) return lastLineEnd + 1;
  const std::size_t lineEnd = text.find('\n', from);
  return lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
}

// The size of file's buffer when file is a pipe, else 0.
std::size_t PipeSize(int file) {
  struct stat status {};
  if (fstat(file, &status) != 0 || !S_ISFIFO(status.st_mode)) return 0;
  const int size = fcntl(file, F_GETPIPE_SZ);
  return size > 0 ? static_cast<std::size_t>(size) : 0;
}

// Waits until the reader has emptied the pipe, looking at the interrupt
// flag meanwhile; false at an interrupt. A reader that keeps up empties it
// within microseconds: the first looks come one after another, giving the
// core away between them, and the rest a millisecond apart.
bool PipeEmptied(int file) {
  constexpr int kLooksInARow = 1000;
  constexpr int kMillisecondsBetweenLooks = 1;
  int unread = 0;
  for (int look = 0; ioctl(file, FIONREAD, &unread) == 0 && unread > 0; ++look) {
    if (InterruptRequested()) return false;
    if (look < kLooksInARow) {
      sched_yield();
    } else {
      poll(nullptr, 0, kMillisecondsBetweenLooks);
    }
  }
  return true;
}

}  // namespace

// A few whole lines at a time, so that the output ends at a whole line
// whatever ends the process: the interrupt's alarm, or a reader that never
// reads again while a write waits for it. A write of at most PIPE_BUF bytes
// to a pipe goes in whole or not at all, and so does a longer one into an
// empty pipe that has room for it; any other write is marked open until it
// is done, and the alarm waits for it.
OutputSink::Written OutputSink::WriteLines(int file, std::string_view text) {
  const std::size_t pipeSize = PipeSize(file);
  std::size_t written = 0;
  while (written < text.size()) {
    const bool atLineStart = written == 0 || text[written - 1] == '\n';
    if (atLineStart && InterruptRequested()) return Written::kStopped;
    const std::size_t end = PieceEnd(text, written);
    const std::size_t length = end - written;
    bool whole = atLineStart && length <= PIPE_BUF && pipeSize > 0;
    if (atLineStart && !whole && length <= pipeSize) {
      if (!PipeEmptied(file)) continue;
      whole = true;
    }
    if (!whole) MarkOutputLineOpen(true);
    const ssize_t count = write(file, text.data() + written, length);
    if (!whole) MarkOutputLineOpen(false);
    if (count < 0 && errno == EINTR) continue;
    if (count == 0) errno = EIO;
    if (count <= 0) return Written::kFailed;
    written += static_cast<std::size_t>(count);
  }
  return Written::kAll;
}

OutputSink::Written OutputSink::Write(int file, std::string_view text) {
  if (progress_ == nullptr || text.empty()) return WriteLines(file, text);
  Written written = Written::kFailed;
  progress_->WhileErased([&] { written = WriteLines(file, text); });
  return written;
}

bool OutputSink::Print(const LineOutput& report) {
  if (closed_) return false;
  const bool headed = !report.out.empty() && headed_ && headed_();
  // The room first: a lack of memory leaves the sink as it was.
  held_.reserve(held_.size() + report.out.size() + (headed ? report.heading.size() + 1 : 0));
  if (progress_ != nullptr) progress_->ReportDone();
  if (headed) {
    if (printedReport_) held_ += '\n';
    held_ += report.heading;
  }
  if (!report.out.empty()) printedReport_ = true;
  held_ += report.out;
  if (report.failed) someFailed_ = true;
  if (report.err.empty()) return true;
  if (!Flush()) return false;
  if (Write(STDERR_FILENO, report.err) == Written::kStopped) closed_ = true;
  return !closed_;
}

bool OutputSink::Flush() {
  if (closed_) return false;
  const Written written = Write(STDOUT_FILENO, held_);
  if (written == Written::kAll) {
    held_.clear();
    return true;
  }
  closed_ = true;
  if (written == Written::kFailed) {
    writeFailed_ = true;
    TellWriteFailure(errno != 0 ? errno : EIO);
  }
  return false;
}

}  // namespace quorbel
