#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/input_lines.h"
#include "cli/report_pipeline.h"

namespace quorbel {

// The numbers of a --report run: those given as arguments, or else the
// lines of standard input. Whether there is more than one is known before
// the first is handed on: the second line of standard input is read first,
// so that the first report already knows whether it needs a heading.
class NumberSource {
 public:
  NumberSource(const std::vector<std::string>& arguments, InputLines& input) : arguments_(arguments), input_(input) {}

  std::optional<std::string> Next();
  bool Ready() const;
  // After the first Next(): whether there are two numbers or more.
  bool Several() const { return arguments_.size() > 1 || several_; }
  LineSource Lines();

 private:
  const std::vector<std::string>& arguments_;
  InputLines& input_;
  std::size_t given_ = 0;
  bool started_ = false;
  bool several_ = false;
  std::optional<std::string> ahead_;  // the second line, read before the first is handed on
};

}  // namespace quorbel
