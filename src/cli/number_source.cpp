#include "cli/number_source.h"

#include <utility>

namespace quorbel {

std::optional<std::string> NumberSource::Next() {
  if (!arguments_.empty()) {
    if (given_ == arguments_.size()) return std::nullopt;
    return arguments_[given_++];
  }
  if (!started_) {
    started_ = true;
    std::optional<std::string> first = input_.Next();
    if (first && !typed_) ahead_ = input_.Next();
    several_ = ahead_.has_value();
    return first;
  }
  if (ahead_) return std::exchange(ahead_, std::nullopt);
  return input_.Next();
}

bool NumberSource::Ready() const { return !arguments_.empty() || ahead_.has_value() || input_.Ready(); }

LineSource NumberSource::Lines() {
  return {[this] { return Next(); }, [this] { return Ready(); }, [this] { return Several(); }};
}

}  // namespace quorbel
