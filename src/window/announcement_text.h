#pragma once

#include <QString>

namespace quorbel {

// What a run came to, as far as its announcement needs to know.
struct SpokenOutcome {
  bool messageShown = false;  // a message box told the outcome itself
  bool refused = false;       // the number box held no whole number, and nothing ran
  QString numberText;         // the number box as the run left it
  bool numberMade = false;    // a fresh test number was made and factored
  QString verdict;            // "Prime: 1 * 97" or "Perfect Square: 12 * 12"
  QString factors;            // the factor line, when the run wrote one
  QString nonprimeVerdict;    // the factor list's verdict when some factor failed the test
  QString factorTestHint;     // the report's hint on testing a factor, when it gave one
  bool stopped = false;       // Esc ended the search before its end
  QString candidates;         // the strip's tool tip: " 1234 perfect square sums"
};

// The sentence a screen reader is told once a run ends; empty when there is
// nothing to add to what it hears anyway.
QString RunAnnouncement(const SpokenOutcome& outcome);

// A hint as it is shown, made fit to be spoken: on one line, with its arrow
// keys in words, as speech synthesizers read "-->" as punctuation.
QString SpokenHint(const QString& hint);

// Told after a copy from the report: the number of lines, or that none was
// selected.
QString CopyAnnouncement(int lines);

}  // namespace quorbel
