// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/memory_form.h"

#include <algorithm>

#include "core/gbk.h"

namespace quorvix::testing {
namespace {

std::size_t Index(core::Control control) { return static_cast<std::size_t>(control); }

}  // namespace

MemoryForm::MemoryForm() : caption_(core::kWindowCaption) {
  using enum core::Control;
  // The state the window's layout gives at start, written out on its own:
  // the form conformance test holds the window to the same values.
  texts_[Index(编辑框1)] = "0";
  texts_[Index(编辑框2)] = "0";
  texts_[Index(编辑框3)] = "10";
  for (core::Control key : {十进制, 字母A, 字母B, 字母C, 字母D, 字母E, 字母F}) {
    disabled_[Index(key)] = true;
  }
}

text::Text MemoryForm::Text(core::Control box) const { return texts_[Index(box)]; }
void MemoryForm::SetText(core::Control box, std::string_view text) { texts_[Index(box)] = text; }
bool MemoryForm::Disabled(core::Control control) const { return disabled_[Index(control)]; }
void MemoryForm::SetDisabled(core::Control control, bool disabled) {
  disabled_[Index(control)] = disabled;
}
int32_t MemoryForm::CurrentPage() const { return page_; }
void MemoryForm::SetCurrentPage(int32_t page) { page_ = std::clamp(page, 0, 1); }
int32_t MemoryForm::SelectedIndex() const { return selected_index_; }
void MemoryForm::SetSelectedIndex(int32_t index) { selected_index_ = std::clamp(index, -1, 3); }
text::Text MemoryForm::Caption() const { return caption_; }
void MemoryForm::SetCaption(std::string_view caption) { caption_ = caption; }

void MemoryForm::Delay(int32_t milliseconds) { waits.push_back({false, milliseconds}); }

void MemoryForm::DelayWithEvents(int32_t milliseconds) {
  waits.push_back({true, milliseconds});
  if (milliseconds > 0 && during_wait_with_events) {
    // Take the events out first: a procedure run inside may wait again.
    auto events = std::move(during_wait_with_events);
    during_wait_with_events = nullptr;
    events();
  }
}

}  // namespace quorvix::testing
