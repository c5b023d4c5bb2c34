#include "engine/quiet_candidates.h"

#include <algorithm>

#include "engine/candidate_steps.h"
#include "engine/progress_text.h"
#include "engine/search_values.h"

namespace quorbel {

namespace {

using Whole = unsigned __int128;

constexpr Whole kLargestDecimal = (Whole{1} << 96) - 1;
constexpr Whole kProgressMarkEvery = 1000;
// The first whole root whose square is beyond the Decimal range.
constexpr Whole kFirstUnsquarable = Whole{1} << 48;

// A whole Decimal's value; its search values are all whole, at scale 0.
__int128 SignedValue(const Decimal& value) {
  const auto magnitude = static_cast<__int128>(value.RawCoefficient());
  return value.IsNegative() ? -magnitude : magnitude;
}

Decimal WholeDecimal(Whole value) { return Decimal::FromParts(value, 0, false); }

}  // namespace

Whole QuietCandidateCount(__int128 vPos, __int128 hi, Search& search, WindowOps& window) {
  const WindowState& state = window.State();
  if (!search.events || state.bLiveUpdate) return 0;
  if (search.floorRoot.Scale() != 0 || search.vGenNum.Scale() != 0) return 0;
  Whole most = static_cast<Whole>(hi - vPos) + 1;
  most = std::min(most, kLargestDecimal - search.vSums);  // the count stays a Decimal
  if (state.bCancel) most = std::min<Whole>(most, 1);
  const __int128 firstRoot = vPos + SignedValue(search.floorRoot);
  return search.events->QuietCandidates(firstRoot, most, static_cast<Whole>(SignedValue(search.vGenNum)));
}

void CountQuietCandidates(Whole count, __int128 vPos, Search& search, WindowOps& window) {
  const Whole before = search.vSums;
  search.vSums += count;
  window.SetProgressCount(WholeDecimal(search.vSums));
  const Whole marks = search.vSums / kProgressMarkEvery - before / kProgressMarkEvery;
  if (marks > 0) window.SetProgressCaption(ProgressCaptionAfter(window.ProgressCaption(), marks));
  if (before < kLongSearchWarningAt && search.vSums >= kLongSearchWarningAt && search.vProduct == 0) {
    WarnOfLongSearch(search.N, window);
  }
  search.vGenNum += WholeDecimal(2 * count);

  // The square kept is that of the last root counted whose square is in
  // range: the roots run up to the last, and towards 0 when negative.
  const __int128 firstRoot = vPos + SignedValue(search.floorRoot);
  const __int128 lastRoot = firstRoot + static_cast<__int128>(count) - 1;
  const auto unsquarable = static_cast<__int128>(kFirstUnsquarable);
  if (lastRoot < 0 && -lastRoot < unsquarable) {
    KeepSquareInRange(Decimal::FromParts(static_cast<Whole>(-lastRoot), 0, true), search.vPSq);
  } else if (firstRoot > 0 && firstRoot < unsquarable) {
    KeepSquareInRange(WholeDecimal(static_cast<Whole>(std::min(lastRoot, unsquarable - 1))), search.vPSq);
  }
}

}  // namespace quorbel
