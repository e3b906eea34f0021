// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard focus goes when the focused key is hidden by a page
// switch: nowhere; the key keeps it, also across the window's activation. A
// focused key that is disabled passes it on as Qt does, without the keeper.
#pragma once

#include <QWidget>

namespace quorvix::ui {

class FocusKeeper {
 public:
  explicit FocusKeeper(QWidget& window) : window_(window) {}

  // While a page switch hides the controls of a page, a focused key that is
  // hidden keeps the focus.
  void BeginPageSwitch() { switching_page_ = true; }
  void EndPageSwitch() { switching_page_ = false; }

  // For a key Qt asks to pass the focus on (QWidget::focusNextPrevChild):
  // true when the focus stays where it is.
  bool KeepsFocus() const { return switching_page_; }
  // For the window's activation: a hidden key that had the focus gets it back
  // once Qt has moved it to the first shown tab stop.
  void RestoreHiddenFocus();

 private:
  QWidget& window_;
  bool switching_page_ = false;
};

}  // namespace quorvix::ui
