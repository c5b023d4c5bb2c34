/*
 * Turns the outcome of a run, or of a copy, into the text to be spoken. A refused run is answered
 * at once; otherwise the result is worded first and a newly made number, if there is one, is put
 * before it. Missing pieces are empty strings, which the joining step drops.
 */
#include "window/announcement_text.h"

#include "window/spoken_phrases.h"

namespace quorbel {

namespace {

constexpr qsizetype kLongestEcho = 60;

QString Phrase(const char* phrase) { return QString::fromUtf8(phrase); }

// A break goes in only between two non-empty parts, so callers can chain optional sentences
// without checking them.
QString Sentences(const QString& first, const QString& next) {
  if (first.isEmpty()) return next;
  if (next.isEmpty()) return first;
  return first + Phrase(spoken::kSentenceBreak) + next;
}

QString FactorsSaid(const SpokenOutcome& outcome) {
  // The two-argument arg() fills both places in one pass, so a percent sign inside testedFactor is
  // not taken for a placeholder.
  QString said = outcome.testedFactor.isEmpty() ? Phrase(spoken::kFactors).arg(outcome.factors)
                                                : Phrase(spoken::kFactorsOf).arg(outcome.testedFactor, outcome.factors);
  said = Sentences(said, outcome.nonprimeVerdict);
  // The double-click has a keyboard twin in the factor box's menu.
  if (!outcome.factorTestHint.isEmpty()) {
    said = Sentences(said, outcome.factorTestHint + Phrase(spoken::kClauseBreak) + Phrase(spoken::kFactorTestByKey));
  }
  if (outcome.stoppedAtFirstDivisor) {
    said = Sentences(said, Phrase(spoken::kStoppedAtFirstDivisor));
  }
  return said;
}

QString ResultSaid(const SpokenOutcome& outcome) {
  // The order decides what is said: a verdict hides the factors, and factors hide the note that
  // the search was stopped.
  if (!outcome.verdict.isEmpty()) {
    return outcome.rootPending ? Sentences(outcome.verdict, Phrase(spoken::kFactorRootByKey)) : outcome.verdict;
  }
  if (!outcome.factors.isEmpty()) {
    return FactorsSaid(outcome);
  }
  if (outcome.stopped) {
    return outcome.candidates ? Phrase(spoken::kSearchStoppedAfter).arg(*outcome.candidates)
                              : Phrase(spoken::kSearchStopped);
  }
  return {};
}

}  // namespace

QString RunAnnouncement(const SpokenOutcome& outcome) {
  if (outcome.refused) {
    // Trimming only decides whether the box counts as empty; the echo keeps the text as typed.
    return outcome.numberText.trimmed().isEmpty() ? Phrase(spoken::kEmptyNumberBox)
                                                  : Phrase(spoken::kNotWholeNumber).arg(SpokenEcho(outcome.numberText));
  }
  const QString result = ResultSaid(outcome);
  return outcome.numberMade ? Sentences(Phrase(spoken::kNewNumber).arg(outcome.numberText), result) : result;
}

QString SpokenEcho(const QString& typed) {
  if (typed.size() <= kLongestEcho) {
    return typed;
  }
  // Not between the two halves of a surrogate pair.
  qsizetype end = kLongestEcho;
  // The limit counts UTF-16 units: if unit 59 opens a pair, 59 units are kept.
  if (typed[end - 1].isHighSurrogate()) {
    --end;
  }
  return typed.left(end) + Phrase(spoken::kCutShort);
}

QString CopyAnnouncement(int lines) {
  if (lines == 0) {
    return Phrase(spoken::kNothingToCopy);
  }
  return lines == 1 ? Phrase(spoken::kCopiedOneLine) : Phrase(spoken::kCopiedLines).arg(lines);
}

}  // namespace quorbel
