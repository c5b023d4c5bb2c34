// A phrase table in other words, linked in place of the program's own.
#include "engine/report_phrases.h"

namespace quorbel {

// Holds the fixed texts that a report joins with its numbers: .prime before 6 reads "Prime number:
// 1 x 6". The initializers must keep the order in which ReportPhrases declares its members, and
// the joiners carry their own spaces, as in "8 squared up to 13 squared".
const ReportPhrases kReportPhrases{
    .searchWindowHeading = "Trying the squares from ",
    .squared = " squared",
    .boundsJoiner = " up to ",
    .prime = "Prime number: 1 x ",
    .perfectSquare = "Square of: ",
    .times = " x ",
    .composite = "Not prime: ",
    .squareDifference = "Square gcd ",
    .trialDivision = "Odd trial ",
    .candidateJoiner = " / ",
    .divisorJoiner = " gives ",
    .semiprimeWarning = "Two large primes, likely.",
    .longTimeWarning = "This may be slow; Esc stops it.",
    .allPrime = "All ",
    .allPrimeEnd = " factors are prime",
    .someNonprime = "Not every factor is prime",
    .factorRootHint = "Factor again for the root.",
    .factorTestHint = "Double-click to test a factor",
    .productMismatch = "The factors do not multiply back",
};

}  // namespace quorbel
