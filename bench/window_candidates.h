#pragma once

#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include "window/form1.h"

namespace quorbel {

// The candidate count the progress strip's tool tip shows.
inline long long CandidatesShown(Form1& form) {
  return form.findChild<QLabel*>(QStringLiteral("lbProgress"))->toolTip().section(QLatin1Char(' '), 1, 1).toLongLong();
}

// One Factor run, cancelled from a pump turn once the strip shows the count.
// The count of the run before is cleared first: a turn that comes before the
// run's first candidate would otherwise see it and cancel at once.
inline long long RunCandidates(Form1& form, long long candidates) {
  form.findChild<QLabel*>(QStringLiteral("lbProgress"))->setToolTip(QString());
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (CandidatesShown(form) >= candidates) {
      form.State().bCancel = true;
    }
  });
  poll.start();
  form.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  return CandidatesShown(form);
}

}  // namespace quorbel
