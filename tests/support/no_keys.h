// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A keyboard on which no key is ever down.
#pragma once

#include <cstdint>

#include "ui/key_state.h"

namespace quorvix::testing {

class NoKeysDown final : public ui::KeyState {
 public:
  int32_t GetAsyncKeyState(int32_t) override { return 0; }
  bool Quiet() const override { return true; }
};

}  // namespace quorvix::testing
