// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/focus_keeper.h"

#include <QApplication>
#include <QTimer>

namespace quorvix::ui {

bool FocusKeeper::KeepsFocus(QWidget& key) {
  if (switching_page_) return true;
  // Qt asks a focused key that is being disabled to pass the focus on.
  if (!key.isEnabled()) {
    tab_place_ = &key;
    window_.setFocus(Qt::OtherFocusReason);
    return true;
  }
  return false;
}

bool FocusKeeper::MoveFromRestingPlace(bool next) {
  QWidget* from = tab_place_;
  if (from == nullptr || window_.focusWidget() != &window_) return false;
  tab_place_ = nullptr;
  const auto step = [next](QWidget* widget) {
    return next ? widget->nextInFocusChain() : widget->previousInFocusChain();
  };
  for (QWidget* widget = step(from); widget != from && widget != nullptr; widget = step(widget)) {
    if (widget != &window_ && widget->isVisible() && widget->isEnabled() &&
        (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
      widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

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
