#pragma once

namespace quorbel {

// The words a run's front ends show beside the report, each written once.
struct RunPhrases {
  const char* candidatesCounted;  // after a count of candidates
  const char* tooLong;            // the message for a number box of more than 27 characters
  const char* searchingHint;      // the hint while a Factor run goes on
  const char* settingsHint;       // the hint at start-up
  const char* defaultCenter;      // the start factor the settings open with
};

extern const RunPhrases kRunPhrases;

}  // namespace quorbel
