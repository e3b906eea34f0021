// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A key of the calculator. Enter and the arrow keys do nothing at the window
// level: they neither click a button nor move the focus. An assistive press
// clicks it at once, each press once. Where the focus goes when the key is
// hidden is the focus keeper's to say.
#pragma once

#include <QPushButton>

#include "ui/widgets/focus_keeper.h"

namespace quorvix::ui {

class KeyButton final : public QPushButton {
 public:
  KeyButton(FocusKeeper& focus, QWidget* parent);

  // Once per application: the keys' accessibility, whose press action clicks
  // the key at once instead of animating a click (an animation takes 100 ms
  // and merges the presses made during it into one).
  static void InstallAccessibility();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  FocusKeeper& focus_;
};

}  // namespace quorvix::ui
