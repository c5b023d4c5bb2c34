#pragma once

namespace quorbel {

// The words of the report, each written once; report_text.cpp puts the
// steps' values between them.
struct ReportPhrases {
  const char* searchWindowHeading;
  const char* squared;       // after each of the search window's roots
  const char* boundsJoiner;  // between the search window's two squares
  const char* prime;
  const char* perfectSquare;
  const char* times;  // between two factors
  const char* composite;
  const char* squareDifference;
  const char* trialDivision;
  const char* candidateJoiner;  // between the candidate and its distance
  const char* divisorJoiner;    // before the divisor
  const char* semiprimeWarning;
  const char* longTimeWarning;
  const char* allPrime;
  const char* allPrimeEnd;
  const char* someNonprime;
  const char* factorRootHint;
  const char* factorTestHint;
  const char* productMismatch;
};

extern const ReportPhrases kReportPhrases;

}  // namespace quorbel
