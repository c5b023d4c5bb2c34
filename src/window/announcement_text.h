#pragma once

#include <QString>
#include <optional>

namespace quorbel {

// What a run came to, as far as its announcement needs to know.
struct SpokenOutcome {
  bool refused = false;                // the number box held no whole number, and nothing ran
  QString numberText;                  // the number box as the run left it
  bool numberMade = false;             // a fresh test number was made and factored
  QString verdict;                     // "Prime: 1 * 97" or "Perfect Square: 12 * 12"
  bool rootPending = false;            // the next Factor factors the square's root
  QString factors;                     // the factor line, when the run wrote one
  QString testedFactor;                // the number a factor test factored
  QString nonprimeVerdict;             // the factor list's verdict when some factor failed the test
  QString factorTestHint;              // the report's hint on testing a factor, when it gave one
  bool stoppedAtFirstDivisor = false;  // a factor test's flag, left set, ended the search early
  bool stopped = false;                // Esc ended the search before its end
  std::optional<QString> candidates;   // how many candidates the search counted, when it counted
};

// The sentence a screen reader is told once a run ends; empty when there is
// nothing to add to what it hears anyway.
QString RunAnnouncement(const SpokenOutcome& outcome);

// Typed text as it is said back: at most 60 characters, then a mark that it
// was cut short, so that a long paste cannot flood speech.
QString SpokenEcho(const QString& typed);

// Told after a copy from the report: the number of lines, or that none was
// selected.
QString CopyAnnouncement(int lines);

}  // namespace quorbel
