#include "engine/skip_ahead.h"

#include <algorithm>

#include "engine/candidate_steps.h"
#include "engine/search_values.h"

namespace quorbel {

UInt128 QuietRunLength(Int128 vPos, Int128 hi, Search& search, const RunRequest& run) {
  if (!search.events || run.source.Walk()) return 0;
  if (search.floorRoot.Scale() != 0 || search.vGenNum.Scale() != 0) return 0;
  UInt128 most = static_cast<UInt128>(hi - vPos) + 1;
  most = std::min(most, kLargestCoefficient - search.vSums);  // the count stays a Decimal
  if (run.source.Cancelled()) most = std::min<UInt128>(most, 1);
  const Int128 firstRoot = vPos + WholeValue(search.floorRoot);
  return search.events->QuietCandidates(firstRoot, most, static_cast<UInt128>(WholeValue(search.vGenNum)));
}

void SkipQuietRun(UInt128 count, Int128 vPos, Search& search, const RunRequest& run) {
  const UInt128 before = search.vSums;
  CountCandidates(before + count, search, run);
  const UInt128 marks = search.vSums / kProgressMarkEvery - before / kProgressMarkEvery;
  if (marks > 0) run.events.Marked(marks);
  if (before < kLongSearchWarningAt && search.vSums >= kLongSearchWarningAt && search.vProduct == 0) {
    WarnOfLongSearch(search, run);
  }
  search.vGenNum += WholeDecimal(static_cast<Int128>(2 * count));

  // The square kept is that of the last root counted whose square is in
  // range: the roots run up to the last, and towards 0 when negative.
  const Int128 firstRoot = vPos + WholeValue(search.floorRoot);
  const Int128 lastRoot = firstRoot + static_cast<Int128>(count) - 1;
  if (lastRoot < 0 && -lastRoot < kFirstUnsquarableRoot) {
    KeepSquareInRange(WholeDecimal(lastRoot), search.vPSq);
  } else if (firstRoot > 0 && firstRoot < kFirstUnsquarableRoot) {
    KeepSquareInRange(WholeDecimal(std::min(lastRoot, kFirstUnsquarableRoot - 1)), search.vPSq);
  }
}

}  // namespace quorbel
