// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the form on the real window reaches of it: the widget of each control,
// the page layout of 选择夹1 and the window itself, whose title is the caption.
#pragma once

#include <cstdint>

#include "core/control.h"

class QWidget;

namespace quorvix::ui {

class ControlWidgets {
 public:
  // The widget of a control; nullptr for 时钟1, which is no widget.
  virtual QWidget* Widget(core::Control control) const = 0;
  // The shown page of 选择夹1; ShowPage clamps to 0..1 and lays the pages out.
  virtual int32_t CurrentPage() const = 0;
  virtual void ShowPage(int32_t page) = 0;
  // The main window.
  virtual QWidget& Window() = 0;

 protected:
  ~ControlWidgets() = default;
};

}  // namespace quorvix::ui
