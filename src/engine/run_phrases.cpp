/*
 * Defines the shared table of front-end words; ProgressToolTip adds candidatesCounted straight
 * after a number, so its leading space matters.
 */
#include "engine/run_phrases.h"

namespace quorbel {

const RunPhrases kRunPhrases{
    .candidatesCounted = " perfect square sums",
    .tooLong = "Integers cannot exceed 27 digits in this implementation.",
    .searchingHint = "Evaluating... \r\nPress Esc to stop",
    .settingsHint = "For advanced Settings:\r\nPress Ctrl + -->",
    .defaultCenter = "1.76",
};

}  // namespace quorbel
