// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form on the real window: the five control properties read and written
// on the widgets, converting between the program's GBK bytes and Qt's
// Unicode, and the two waits of the user-interface thread.
#pragma once

#include <array>
#include <optional>

#include "core/form.h"

namespace quorvix::ui {

class MainWindow;

class QtForm final : public core::Form {
 public:
  explicit QtForm(MainWindow& window);

  // Text of an edit box, as GBK bytes; any other control has the empty text
  // and ignores writes.
  text::Text Text(core::Control box) const override;
  void SetText(core::Control box, std::string_view text) override;
  // The widget's enabled state; 时钟1, which is no widget, keeps the flag only.
  bool Disabled(core::Control control) const override;
  void SetDisabled(core::Control control, bool disabled) override;
  int32_t CurrentPage() const override;
  void SetCurrentPage(int32_t page) override;
  int32_t SelectedIndex() const override;
  void SetSelectedIndex(int32_t index) override;
  // The caption is shown in the user's language where it is words (see
  // ShownCaption); reading gives back the text written, not its translation.
  text::Text Caption() const override;
  void SetCaption(std::string_view caption) override;
  void Delay(int32_t milliseconds) override;
  void DelayWithEvents(int32_t milliseconds) override;

 private:
  MainWindow& window_;
  std::array<bool, core::kControlCount> flag_only_disabled_{};
  std::optional<text::Text> written_caption_;  // the last caption written
};

}  // namespace quorvix::ui
