#pragma once

#include <QObject>
#include <QPushButton>
#include <QTimer>

#include "window/form1.h"

namespace quorbel {

// The candidate count the progress strip shows in the current run.
inline long long CandidatesShown(Form1& form) { return static_cast<long long>(form.ShownCandidates().ToDouble()); }

// One Factor run, cancelled from a pump turn once the strip shows the count.
inline long long RunCandidates(Form1& form, long long candidates) {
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
