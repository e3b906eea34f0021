// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/application.h"

#include <new>

#include "ui/allocation_failure.h"

namespace quorvix::ui {

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc& failure) {
    ReportAllocationFailure(failure);
  }
}

}  // namespace quorvix::ui
