// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A key of the calculator. Enter and the arrow keys do nothing at the window
// level: they neither click a button nor move the focus. Where the focus goes
// when the key is hidden or disabled is the focus keeper's to say.
#pragma once

#include <QPushButton>

#include "ui/widgets/focus_keeper.h"

namespace quorvix::ui {

class KeyButton final : public QPushButton {
 public:
  KeyButton(FocusKeeper& focus, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  FocusKeeper& focus_;
};

}  // namespace quorvix::ui
