// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's application object.
#pragma once

#include <QApplication>

namespace quorvix::app {

// A QApplication whose event delivery turns an allocation that fails in any
// event's handler, ours or Qt's (a paste, painting, a layout), into the fatal
// report, before the exception could unwind into Qt's event loop, which does
// not expect one.
class Application final : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace quorvix::app
