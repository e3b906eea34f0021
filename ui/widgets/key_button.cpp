// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/key_button.h"

#include <QKeyEvent>

namespace quorvix::ui {

KeyButton::KeyButton(FocusKeeper& focus, QWidget* parent) : QPushButton(parent), focus_(focus) {
  setAutoDefault(false);
  setDefault(false);
}

void KeyButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      event->ignore();
      return;
    default:
      QPushButton::keyPressEvent(event);
  }
}

bool KeyButton::focusNextPrevChild(bool next) {
  return focus_.KeepsFocus(*this) || QPushButton::focusNextPrevChild(next);
}

}  // namespace quorvix::ui
