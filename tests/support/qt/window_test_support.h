// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers for tests on the real main window.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "core/control.h"
#include "ui/window/main_window.h"

namespace quorvix::testing {

inline QString NameOf(core::Control control) {
  const std::string_view name = core::ControlNameBytes(control);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

inline std::string Utf8(const QString& text) { return text.toStdString(); }

// The widget of a control as the outside world finds it: by object name.
template <class Widget = QWidget>
Widget* Find(const ui::MainWindow& window, core::Control control) {
  return window.findChild<Widget*>(NameOf(control));
}

// Dispatches events for the given time.
inline void ProcessEventsFor(int milliseconds) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (elapsed.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
}

// Dispatches events until done() holds or the time is up; gives done().
inline bool ProcessEventsUntil(const std::function<bool()>& done, int milliseconds = 2000) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (!done() && elapsed.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return done();
}

}  // namespace quorvix::testing
