#include "window/announcement_text.h"

namespace quorbel {

QString RunAnnouncement(const SpokenOutcome& outcome) {
  if (outcome.messageShown) {
    return {};
  }
  if (outcome.refused) {
    const QString typed = outcome.numberText.trimmed();
    return typed.isEmpty() ? QStringLiteral("The number box is empty")
                           : QStringLiteral("Not a whole number: ") + outcome.numberText;
  }
  QString result;
  if (!outcome.verdict.isEmpty()) {
    result = outcome.verdict;
  } else if (!outcome.factors.isEmpty()) {
    result = QStringLiteral("Factors ") + outcome.factors;
    if (!outcome.nonprimeVerdict.isEmpty()) {
      result += QStringLiteral(". ") + outcome.nonprimeVerdict;
    }
    // The double-click has a keyboard twin in the factor box's menu.
    if (!outcome.factorTestHint.isEmpty()) {
      result += QStringLiteral(". ") + outcome.factorTestHint +
                QStringLiteral(", or choose Factor from the factor box's menu, Shift plus F10");
    }
  } else if (outcome.stopped) {
    const QString count = outcome.candidates.trimmed();
    result = count.isEmpty() ? QStringLiteral("Search stopped") : QStringLiteral("Search stopped after ") + count;
  }
  if (outcome.numberMade) {
    const QString made = QStringLiteral("New number ") + outcome.numberText;
    return result.isEmpty() ? made : made + QStringLiteral(". ") + result;
  }
  return result;
}

QString SpokenHint(const QString& hint) {
  QString spoken = hint;
  spoken.replace(QStringLiteral("Ctrl + -->"), QStringLiteral("Control plus Right arrow"));
  spoken.replace(QStringLiteral("Ctrl + <--"), QStringLiteral("Control plus Left arrow"));
  return spoken.simplified();
}

QString CopyAnnouncement(int lines) {
  if (lines == 0) {
    return QStringLiteral("Nothing selected to copy");
  }
  return lines == 1 ? QStringLiteral("Copied 1 line") : QStringLiteral("Copied %1 lines").arg(lines);
}

}  // namespace quorbel
