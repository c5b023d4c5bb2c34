#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QtTest/QTest>

#include "no_prime_factors.h"
#include "primality/random_source.h"
#include "window/form1.h"

namespace quorbel {

// 25000000000013 * 30000000000011: no divisor turns up for millions of
// candidates.
inline constexpr const char* kWalkedNumber = "750000000000665000000000143";

// The window, shown once for every benchmark of the program, with
// kWalkedNumber in txN and searches given no prime factors, so that they
// evaluate every candidate.
inline Form1& WalkingWindow() {
  static Form1* const window = [] {
    static ClockRandomSource random;
    static NoPrimeFactors unfactored;
    auto* form = new Form1(random, unfactored);
    form->SetMessageBox([](const QString&) {});
    form->show();
    if (!QTest::qWaitForWindowExposed(form)) qFatal("the window was not shown");
    form->findChild<QLineEdit*>(QStringLiteral("txN"))->setText(QString::fromLatin1(kWalkedNumber));
    return form;
  }();
  return *window;
}

inline void SetLiveUpdate(Form1& form, bool live) {
  if (form.State().bLiveUpdate != live) {
    form.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
  }
}

}  // namespace quorbel
