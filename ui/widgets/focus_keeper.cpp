// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/focus_keeper.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace quorvix::ui {

void FocusKeeper::RestoreHiddenFocus() {
  QWidget* focused = window_.focusWidget();
  if (focused == nullptr || focused == &window_ || !focused->isHidden()) return;
  QTimer::singleShot(0, &window_, [this, key = QPointer<QWidget>(focused)] {
    if (key == nullptr || !key->isHidden() || !window_.isActiveWindow() ||
        QApplication::focusWidget() == key) {
      return;
    }
    // Qt refuses the focus to an explicitly hidden widget; for this one call
    // the key counts as not hidden, and it stays hidden all the same.
    key->setAttribute(Qt::WA_WState_Hidden, false);
    key->setFocus(Qt::ActiveWindowFocusReason);
    key->setAttribute(Qt::WA_WState_Hidden, true);
  });
}

}  // namespace quorvix::ui
