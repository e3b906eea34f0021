// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Everything on a form that the core can change, to compare a form before and
// after a key and to name what differs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/control.h"
#include "core/form.h"

namespace quorvix::testing {

struct FormState {
  std::array<std::string, 4> texts;  // 编辑框1 to 编辑框4
  std::array<bool, core::kControlCount> disabled;
  int32_t selected_index;
  int32_t page;
  std::string caption;
};

FormState Snapshot(const core::Form& form);

// The text of an edit box, and the caption, as plain strings for assertions.
std::string TextOf(const core::Form& form, core::Control box);
std::string CaptionOf(const core::Form& form);

// One line per property that differs ("编辑框1: \"12\" -> \"1\""); empty when
// the states are equal.
std::string Difference(const FormState& before, const FormState& after);

}  // namespace quorvix::testing
