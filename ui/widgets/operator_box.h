// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// 组合框1, the store of the pending operation. Its list, with items one pixel
// taller than the style's delegate makes them, is built when it first pops
// up: asking for the delegate earlier would build the list view and its frame
// with the window, for nothing until the user opens the list.
#pragma once

#include <QComboBox>

namespace quorvix::ui {

class OperatorBox final : public QComboBox {
 public:
  // The items "+", "-", "*", "/", none selected, black on white.
  explicit OperatorBox(QWidget* parent);

  void showPopup() override;

  // On the accessibility bus the box keeps its accessible name whatever item
  // is selected (Qt's own interface names it after the item on Unix), with
  // the item as its value, and is a read-only, invisible object
  // (ui/widgets/store_accessibility.h). Installed once for the application.
  static void InstallAccessibility();

 private:
  bool taller_items_ = false;
};

}  // namespace quorvix::ui
