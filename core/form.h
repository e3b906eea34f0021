// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form: the only way the calculator core reaches its state. Five control
// properties and the two waits. The Qt window implements it for real; an
// in-memory form implements it for tests.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/control.h"
#include "text/text.h"

namespace quorvix::core {

class Form {
 public:
  virtual ~Form() = default;

  // Text of an edit box: a read gives a copy; a write replaces the whole text
  // (the empty text empties the box) and raises no event.
  virtual text::Text Text(Control box) const = 0;
  virtual void SetText(Control box, std::string_view text) = 0;

  // A disabled push button is greyed and delivers no click.
  virtual bool Disabled(Control control) const = 0;
  virtual void SetDisabled(Control control, bool disabled) = 0;

  // The shown page of 选择夹1; writes are clamped to 0..1 and always re-apply
  // the page layout.
  virtual int32_t CurrentPage() const = 0;
  virtual void SetCurrentPage(int32_t page) = 0;

  // The selected item of 组合框1; writes are clamped to -1..3 (-1: none).
  virtual int32_t SelectedIndex() const = 0;
  virtual void SetSelectedIndex(int32_t index) = 0;

  // The main window's caption.
  virtual text::Text Caption() const = 0;
  virtual void SetCaption(std::string_view caption) = 0;

  // Pauses the thread, handling no events; a negative count is 0.
  virtual void Delay(int32_t milliseconds) = 0;
  // Waits at least the given time while the window stays alive (it paints
  // and answers); input that arrives meanwhile runs only once the procedure
  // that waits has ended. A pending request to quit stays pending. 0 or less
  // returns at once.
  virtual void DelayWithEvents(int32_t milliseconds) = 0;
};

}  // namespace quorvix::core
