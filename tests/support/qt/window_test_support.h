// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers for tests on the real main window.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/control.h"
#include "tests/support/qt/main_window_probe.h"
#include "ui/widgets/translation.h"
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

// The accessible interface of a widget, as Qt's bridge to the bus finds it.
inline QAccessibleInterface& AccessibleOf(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(accessible, nullptr);
  return *accessible;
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

// Runs with the default locale set to name and the translation the program
// picks for it; both are undone at the end of the scope.
class WithLocale {
 public:
  explicit WithLocale(const char* name) : previous_(QLocale()) {
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    translator_.reset(ui::InstallTranslation());
  }
  ~WithLocale() {
    translator_.reset();  // uninstalls it
    QLocale::setDefault(previous_);
  }
  WithLocale(const WithLocale&) = delete;
  WithLocale& operator=(const WithLocale&) = delete;
  // The installed translation, or nullptr when the texts stay Chinese.
  const QTranslator* translator() const { return translator_.get(); }
  bool Translated() const { return translator_ != nullptr; }

 private:
  QLocale previous_;
  std::unique_ptr<QTranslator> translator_;
};

}  // namespace quorvix::testing
