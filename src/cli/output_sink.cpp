#include "cli/output_sink.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "cli/output_check.h"

namespace quorbel {
namespace {

// Writes all of text, going on after a signal interrupts the write; false
// with errno set when the file refuses it.
bool WriteAll(int file, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t count = write(file, text.data() + written, text.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count == 0) errno = EIO;
    if (count <= 0) return false;
    written += static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace

bool OutputSink::Write(int file, const std::string& text) {
  if (progress_ == nullptr || text.empty()) return WriteAll(file, text);
  bool written = false;
  progress_->WhileErased([&] { written = WriteAll(file, text); });
  return written;
}

bool OutputSink::Print(const LineOutput& report) {
  if (writeFailed_) return false;
  if (progress_ != nullptr) progress_->ReportDone();
  if (!report.out.empty() && headed_ && headed_()) {
    if (printedReport_) held_ += '\n';
    held_ += report.heading;
  }
  if (!report.out.empty()) printedReport_ = true;
  held_ += report.out;
  if (report.failed) someFailed_ = true;
  if (report.err.empty()) return true;
  if (!Flush()) return false;
  Write(STDERR_FILENO, report.err);
  return true;
}

bool OutputSink::Flush() {
  if (writeFailed_) return false;
  if (!Write(STDOUT_FILENO, held_)) {
    writeFailed_ = true;
    TellWriteFailure(errno != 0 ? errno : EIO);
    return false;
  }
  held_.clear();
  return true;
}

}  // namespace quorbel
