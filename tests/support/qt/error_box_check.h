// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// For death tests of the fatal report: finds the error box once it is up,
// checks it, says on standard error what it found (the parent's expectation
// matches that line) and accepts it.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <string>

namespace quorvix::testing {

inline QMessageBox* ShownMessageBox() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) {
      return box;
    }
  }
  return nullptr;
}

// Prints "error box as expected" when the box matches, else what differs; then
// clicks its OK button. Gives up (printing so) after about five seconds.
inline void AcceptErrorBoxWhenShown(const QString& expected_text, int attempts_left = 250) {
  QTimer::singleShot(20, [expected_text, attempts_left] {
    QMessageBox* box = ShownMessageBox();
    if (box == nullptr) {
      if (attempts_left > 0) {
        AcceptErrorBoxWhenShown(expected_text, attempts_left - 1);
      } else {
        std::fprintf(stderr, "no error box was shown\n");
      }
      return;
    }
    std::string problems;
    if (box->windowTitle() != QStringLiteral("错误")) {
      problems += "caption [" + box->windowTitle().toStdString() + "] ";
    }
    if (box->icon() != QMessageBox::Critical) problems += "icon not the error icon ";
    if (box->text() != expected_text) problems += "text [" + box->text().toStdString() + "] ";
    if (box->buttons().size() != 1 || box->button(QMessageBox::Ok) == nullptr) {
      problems += "buttons not a single OK ";
    }
    if (box->parentWidget() != nullptr) problems += "has an owner ";
    if (!box->isModal()) problems += "not modal ";
    if (problems.empty()) {
      std::fprintf(stderr, "error box as expected\n");
    } else {
      std::fprintf(stderr, "error box differs: %s\n", problems.c_str());
    }
    std::fflush(stderr);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
  });
}

}  // namespace quorvix::testing
