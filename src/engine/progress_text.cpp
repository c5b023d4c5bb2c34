/*
 * Appends the counting phrase, whose own leading space parts it from the number.
 */
#include "engine/progress_text.h"

#include "engine/run_phrases.h"

namespace quorbel {

std::string ProgressToolTip(const Decimal& count) { return count.ToPaddedText() + kRunPhrases.candidatesCounted; }

}  // namespace quorbel
