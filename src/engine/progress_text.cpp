#include "engine/progress_text.h"

#include <cstddef>

namespace quorbel {

namespace {

constexpr std::size_t kLongestProgressCaption = 60;

bool IsMarksOnly(const std::string& caption) {
  return caption.size() <= kLongestProgressCaption && caption.find_first_not_of('/') == std::string::npos;
}

}  // namespace

std::string ProgressToolTip(const Decimal& count) { return count.ToPaddedText() + " perfect square sums"; }

std::string ProgressCaptionAfter(std::string caption, UInt128 marks) {
  // Any caption becomes marks only within one round of the strip; from then
  // on the strip repeats every 61 marks (0 to 60 of them shown).
  for (; marks > 0 && !IsMarksOnly(caption); --marks) {
    caption += '/';
    if (caption.size() > kLongestProgressCaption) caption.clear();
  }
  const auto round = static_cast<UInt128>(kLongestProgressCaption) + 1;
  const auto shown = static_cast<std::size_t>((caption.size() + marks) % round);
  return std::string(shown, '/');
}

}  // namespace quorbel
