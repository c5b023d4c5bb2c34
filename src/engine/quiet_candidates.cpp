#include "engine/quiet_candidates.h"

#include <algorithm>

#include "engine/candidate_steps.h"
#include "engine/progress_text.h"
#include "engine/search_values.h"

namespace quorbel {

namespace {

using Whole = unsigned __int128;

constexpr Whole kLargestDecimal = (Whole{1} << 96) - 1;
// The first whole root whose square is beyond the Decimal range.
constexpr __int128 kFirstUnsquarable = __int128{1} << 48;

}  // namespace

Whole QuietCandidateCount(__int128 vPos, __int128 hi, Search& search, const RunHost& host) {
  const WindowState& state = host.inputs.State();
  if (!search.events || state.bLiveUpdate) return 0;
  if (search.floorRoot.Scale() != 0 || search.vGenNum.Scale() != 0) return 0;
  Whole most = static_cast<Whole>(hi - vPos) + 1;
  most = std::min(most, kLargestDecimal - search.vSums);  // the count stays a Decimal
  if (state.bCancel) most = std::min<Whole>(most, 1);
  const __int128 firstRoot = vPos + WholeValue(search.floorRoot);
  return search.events->QuietCandidates(firstRoot, most, static_cast<Whole>(WholeValue(search.vGenNum)));
}

void CountQuietCandidates(Whole count, __int128 vPos, Search& search, const RunHost& host) {
  const Whole before = search.vSums;
  search.vSums += count;
  host.report.SetProgressCount(WholeDecimal(static_cast<__int128>(search.vSums)));
  const Whole marks = search.vSums / kProgressMarkEvery - before / kProgressMarkEvery;
  if (marks > 0) host.report.SetProgressCaption(ProgressCaptionAfter(host.report.ProgressCaption(), marks));
  if (before < kLongSearchWarningAt && search.vSums >= kLongSearchWarningAt && search.vProduct == 0) {
    WarnOfLongSearch(search.N, host);
  }
  search.vGenNum += WholeDecimal(static_cast<__int128>(2 * count));

  // The square kept is that of the last root counted whose square is in
  // range: the roots run up to the last, and towards 0 when negative.
  const __int128 firstRoot = vPos + WholeValue(search.floorRoot);
  const __int128 lastRoot = firstRoot + static_cast<__int128>(count) - 1;
  if (lastRoot < 0 && -lastRoot < kFirstUnsquarable) {
    KeepSquareInRange(WholeDecimal(lastRoot), search.vPSq);
  } else if (firstRoot > 0 && firstRoot < kFirstUnsquarable) {
    KeepSquareInRange(WholeDecimal(std::min(lastRoot, kFirstUnsquarable - 1)), search.vPSq);
  }
}

}  // namespace quorbel
