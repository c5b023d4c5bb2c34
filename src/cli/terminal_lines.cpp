#include "cli/terminal_lines.h"

#include <dlfcn.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

// clang-format off
#include <cstdio>
#include <readline/readline.h>
#include <readline/history.h>
// clang-format on

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "cli/interrupt_flag.h"

namespace quorbel {

// The library's functions and settings that the reader uses, looked up
// once it is loaded (the headers give their types, not their addresses).
// The library stays loaded to the program's end: its keymaps and history
// live in memory that only its own data points to.
struct ReadlineCalls {
  decltype(&rl_callback_handler_install) install = nullptr;
  decltype(&rl_callback_read_char) readChar = nullptr;
  decltype(&rl_callback_handler_remove) remove = nullptr;
  decltype(&add_history) addHistory = nullptr;
  decltype(&rl_instream) instream = nullptr;
  decltype(&rl_outstream) outstream = nullptr;
  decltype(&rl_catch_signals) catchSignals = nullptr;
  decltype(&rl_catch_sigwinch) catchResize = nullptr;
  decltype(&rl_change_environment) changeEnvironment = nullptr;
  decltype(&rl_inhibit_completion) inhibitCompletion = nullptr;
  decltype(&rl_readline_name) programName = nullptr;
};

namespace {

// How long a wait for a key may go before the interrupt flag is looked at.
constexpr int kPollMilliseconds = 50;

// The reader whose line the library's handler receives: only one reads at a time.
TerminalLines* reading = nullptr;

template <typename Pointer>
bool Find(void* library, const char* name, Pointer& found) {
  found = reinterpret_cast<Pointer>(dlsym(library, name));
  return found != nullptr;
}

std::unique_ptr<ReadlineCalls> LoadReadline() {
  void* const library = dlopen("libreadline.so.8", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  auto calls = std::make_unique<ReadlineCalls>();
  const bool found = Find(library, "rl_callback_handler_install", calls->install) &&
                     Find(library, "rl_callback_read_char", calls->readChar) &&
                     Find(library, "rl_callback_handler_remove", calls->remove) &&
                     Find(library, "add_history", calls->addHistory) && Find(library, "rl_instream", calls->instream) &&
                     Find(library, "rl_outstream", calls->outstream) &&
                     Find(library, "rl_catch_signals", calls->catchSignals) &&
                     Find(library, "rl_catch_sigwinch", calls->catchResize) &&
                     Find(library, "rl_change_environment", calls->changeEnvironment) &&
                     Find(library, "rl_inhibit_completion", calls->inhibitCompletion) &&
                     Find(library, "rl_readline_name", calls->programName);
  if (!found) return nullptr;
  return calls;
}

bool IsBlankLine(const char* line) {
  for (; *line != '\0'; ++line) {
    if (*line != ' ' && *line != '\t') return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<TerminalLines> TerminalLines::Open(int echoFile) {
  std::unique_ptr<ReadlineCalls> calls = LoadReadline();
  if (!calls) return nullptr;
  const int echoCopy = dup(echoFile);
  std::FILE* const echo = echoCopy < 0 ? nullptr : fdopen(echoCopy, "w");
  if (echo == nullptr) {
    if (echoCopy >= 0) close(echoCopy);
    return nullptr;
  }
  // The program's own handlers take the signals; the library neither
  // installs its own nor writes LINES and COLUMNS into an environment that
  // other threads read, and Tab inserts no file name.
  *calls->catchSignals = 0;
  *calls->catchResize = 0;
  *calls->changeEnvironment = 0;
  *calls->inhibitCompletion = 1;
  *calls->programName = "quorbel";
  *calls->instream = stdin;
  *calls->outstream = echo;
  // An end by signal in the middle of a line puts back what its editing changed.
  termios found{};
  if (tcgetattr(STDIN_FILENO, &found) == 0) RestoreTerminalAtSignalEnd(STDIN_FILENO, found);
  return std::unique_ptr<TerminalLines>(new TerminalLines(std::move(calls), echo));
}

TerminalLines::TerminalLines(std::unique_ptr<ReadlineCalls> calls, std::FILE* echo)
    : calls_(std::move(calls)), echo_(echo) {}

TerminalLines::~TerminalLines() { std::fclose(echo_); }

void TerminalLines::LineTyped(char* line) {
  // Taken off at once, so that the library shows no prompt again before
  // this line's reports.
  reading->calls_->remove();
  reading->lineEnded_ = true;
  if (line != nullptr) {
    reading->typed_ = line;
    std::free(line);
  }
}

std::optional<InputLine> TerminalLines::Next() {
  if (ended_) return std::nullopt;
  reading = this;
  typed_.reset();
  lineEnded_ = false;
  calls_->install("", &TerminalLines::LineTyped);
  pollfd input{STDIN_FILENO, POLLIN, 0};
  while (!lineEnded_) {
    if (InterruptRequested()) {
      // The terminal's settings back as they were before the line.
      calls_->remove();
      return std::nullopt;
    }
    const int ready = poll(&input, 1, kPollMilliseconds);
    if (ready < 0 && errno != EINTR) {
      failure_ = std::strerror(errno);
      break;
    }
    if (ready <= 0) continue;
    if ((input.revents & POLLIN) != 0) {
      calls_->readChar();
    } else {
      break;  // hung up: no more lines
    }
  }
  if (!lineEnded_) calls_->remove();
  if (!typed_) {
    ended_ = true;
    return std::nullopt;
  }
  if (!IsBlankLine(typed_->c_str())) calls_->addHistory(typed_->c_str());
  return KeptLine(std::move(*typed_));
}

}  // namespace quorbel
