#include "engine/report_phrases.h"

namespace quorbel {

// Alone in its file, so that a program may link a table of its own in its place.
const ReportPhrases kReportPhrases{
    .searchWindowHeading = "Evaluating number against perfect squares between: ",
    .squared = "^2",
    .boundsJoiner = " and ",
    .prime = "Prime: 1 * ",
    .perfectSquare = "Perfect Square: ",
    .times = " * ",
    .composite = "Composite: ",
    .squareDifference = "Sqr Diff: ",
    .trialDivision = "Gen Num: ",
    .candidateJoiner = " , ",
    .divisorJoiner = "  =  GCD: ",
    .semiprimeWarning = "Probable semiprime (comprises 2 similarly sized primes).",
    .longTimeWarning = "Factoring may require a long time... (or press Esc to cancel).",
    .allPrime = "Factoring complete: ",
    .allPrimeEnd = " prime factors",
    .someNonprime = "Some factors are nonprimes",
    .factorRootHint = "To factor the root, click Factor again.",
    .factorTestHint = "Double-click a factor to test it",
    .productMismatch = "Error.............!!!!!!!!!!!!!!!",
};

}  // namespace quorbel
