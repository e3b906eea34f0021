// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A form in front of the form under test: the five properties pass through
// unchanged, the waits are shortened, and each wait with events runs whatever
// "arrives" during it. The procedures themselves stay as they are.
#pragma once

#include <cstdint>
#include <functional>

#include "core/form.h"

namespace quorvix::testing {

class SoakForm final : public core::Form {
 public:
  // Both waits pass min(asked, wait_ms) on to inner.
  SoakForm(core::Form& inner, int32_t wait_ms) : inner_(inner), wait_ms_(wait_ms) {}

  text::Text Text(core::Control box) const override { return inner_.Text(box); }
  void SetText(core::Control box, std::string_view text) override { inner_.SetText(box, text); }
  bool Disabled(core::Control control) const override { return inner_.Disabled(control); }
  void SetDisabled(core::Control control, bool disabled) override {
    inner_.SetDisabled(control, disabled);
  }
  int32_t CurrentPage() const override { return inner_.CurrentPage(); }
  void SetCurrentPage(int32_t page) override { inner_.SetCurrentPage(page); }
  int32_t SelectedIndex() const override { return inner_.SelectedIndex(); }
  void SetSelectedIndex(int32_t index) override { inner_.SetSelectedIndex(index); }
  text::Text Caption() const override { return inner_.Caption(); }
  void SetCaption(std::string_view caption) override { inner_.SetCaption(caption); }

  void Delay(int32_t milliseconds) override { inner_.Delay(Shortened(milliseconds)); }
  // The inner wait first, then the arrivals, as events dispatched before the
  // wait ends. A wait of 0 or less lets nothing arrive.
  void DelayWithEvents(int32_t milliseconds) override {
    inner_.DelayWithEvents(Shortened(milliseconds));
    if (milliseconds > 0 && arrivals) arrivals();
  }

  // Stands for the events that arrive during a wait with events.
  std::function<void()> arrivals;

 private:
  int32_t Shortened(int32_t milliseconds) const {
    return milliseconds < wait_ms_ ? milliseconds : wait_ms_;
  }

  core::Form& inner_;
  int32_t wait_ms_;
};

}  // namespace quorvix::testing
