#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/input_lines.h"
#include "cli/line_pipeline.h"

namespace quorbel {

// The numbers of a --report run: those given as arguments, or else the
// lines of standard input. Whether there is more than one is known before
// the first is handed on: the second line of standard input is read first,
// so that the first report already knows whether it needs a heading. Lines
// typed on a terminal are not read ahead: each report comes as its line is
// typed, under the line itself, with no heading.
class NumberSource {
 public:
  NumberSource(const std::vector<std::string>& arguments, InputLines& input, bool typed)
      : arguments_(arguments), input_(input), typed_(typed) {}

  std::optional<std::string> Next();
  bool Ready() const;
  // After the first Next(): whether there are two numbers or more.
  bool Several() const { return arguments_.size() > 1 || several_; }
  LineSource Lines();

 private:
  const std::vector<std::string>& arguments_;
  InputLines& input_;
  bool typed_;
  std::size_t given_ = 0;
  bool started_ = false;
  bool several_ = false;
  std::optional<std::string> ahead_;  // the second line, read before the first is handed on
};

}  // namespace quorbel
