#pragma once

#include <string>
#include <vector>

#include "engine/prime_factor_source.h"
#include "engine/run_outcome.h"
#include "numbers/decimal.h"
#include "numbers/whole_numbers.h"
#include "primality/random_source.h"
#include "pump/event_pump.h"

namespace quorbel {

// What a run asks its host while it goes. Each is answered afresh at the
// point the run reads it, since a pump turn (a key, a click, a nested run)
// may have changed it.
class RunSource {
 public:
  virtual ~RunSource() = default;

  // The number box as it stands: the prime verdict quotes it, and the pass
  // end and the product check read it afresh.
  virtual std::string NumberText() = 0;
  virtual std::string CenterText() = 0;  // read as the search starts
  virtual bool SquareRootMode() = 0;     // the centre times ⌊√N⌋ rather than a percentage of N
  virtual bool Walk() = 0;               // evaluate every candidate and show each one live
  virtual bool Cancelled() = 0;          // stop at the next candidate
};

// The flags a run shares with its host and with the runs nested in its pump
// turns; the window keeps them for its whole life.
struct RunFlags {
  bool bRootPending = false;  // set when a perfect square's root fails the test
  bool bNonprime = false;     // a listed factor failed the test
  bool bTestFactor = false;   // stop after the first divisor; the pass end may clear it
  Decimal vRoot;              // N ^ 0.5 of the last run, 0 once forgotten
};

// What happens on the way, as it happens; each host takes what it shows.
class RunEvents {
 public:
  virtual ~RunEvents() = default;

  virtual void Step(const ReportStep& /*step*/) {}
  virtual void Counted(UInt128 /*candidates*/) {}  // the candidates counted so far
  virtual void Marked(UInt128 /*marks*/) {}        // that many more progress marks
  virtual void LiveValues(const Decimal& /*diff*/, const Decimal& /*sqr*/, const Decimal& /*psq*/) {}
  virtual void FactorsListed(const std::vector<ListedFactor>& /*factors*/) {}
  // The report's lines so far want the list's scroll range fitted to them.
  virtual void LinesToFit() {}
};

// One factoring run: N and everything it reads and reports through.
struct RunRequest {
  Decimal N;
  RunSource& source;
  RunFlags& flags;
  RandomSource& random;
  PrimeFactorSource& factorizer;
  EventPump& pump;  // Turn() between steps, for Esc and repaints
  RunEvents& events;
};

}  // namespace quorbel
