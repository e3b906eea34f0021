// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"

#include <new>

#include "text/allocator.h"

namespace quorvix::app {

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc& failure) {
    text::ReportAllocationFailure(failure);
  }
}

}  // namespace quorvix::app
