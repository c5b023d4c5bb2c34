#include "engine/progress_text.h"

namespace quorbel {

std::string ProgressToolTip(const Decimal& count) {
  return count.ToPaddedText() + " perfect square sums";
}

}  // namespace quorbel
