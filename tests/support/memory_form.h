// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An in-memory form for fast tests of the core: the five properties held in
// plain members, starting from the window's initial state, and waits that
// return at once but record what was asked and can run events "during" them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/form.h"

namespace quorvix::testing {

class MemoryForm : public core::Form {
 public:
  MemoryForm();

  text::Text Text(core::Control box) const override;
  void SetText(core::Control box, std::string_view text) override;
  bool Disabled(core::Control control) const override;
  void SetDisabled(core::Control control, bool disabled) override;
  int32_t CurrentPage() const override;
  void SetCurrentPage(int32_t page) override;
  int32_t SelectedIndex() const override;
  void SetSelectedIndex(int32_t index) override;
  text::Text Caption() const override;
  void SetCaption(std::string_view caption) override;
  void Delay(int32_t milliseconds) override;
  void DelayWithEvents(int32_t milliseconds) override;

  struct Wait {
    bool with_events;
    int32_t milliseconds;
  };
  // Every wait asked for, in order.
  std::vector<Wait> waits;
  // Runs inside DelayWithEvents, standing for the events that arrive during it.
  std::function<void()> during_wait_with_events;

 private:
  std::array<text::Text, core::kControlCount> texts_;
  std::array<bool, core::kControlCount> disabled_{};
  int32_t page_ = 0;
  int32_t selected_index_ = -1;
  text::Text caption_;
};

}  // namespace quorvix::testing
