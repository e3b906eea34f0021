// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard focus goes when the focused key cannot keep it. It moves
// only by Tab, Shift+Tab or a click: a key hidden by a page switch keeps it,
// also across the window's activation, and a key being disabled passes it to
// no other key. The focus then rests on the window, and Tab goes on from the
// key's place in the tab order.
#pragma once

#include <QPointer>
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
  // true when the focus stays where this keeper puts it.
  bool KeepsFocus(QWidget& key);
  // For the window's focusNextPrevChild: Tab and Shift+Tab from where the
  // focus rests; false when it rests nowhere special.
  bool MoveFromRestingPlace(bool next);
  // For the window's activation: a hidden key that had the focus gets it back
  // once Qt has moved it to the first shown tab stop.
  void RestoreHiddenFocus();

 private:
  QWidget& window_;
  bool switching_page_ = false;
  QPointer<QWidget> tab_place_;  // a key disabled while it had the focus
};

}  // namespace quorvix::ui
