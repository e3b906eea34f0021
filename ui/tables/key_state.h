// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard state query the polling asks, one Windows virtual-key code at a
// time: zero means the key does nothing this tick, anything else that it runs.
// A press does not wait for a tick: a key state that sees presses announces
// each one as it comes.
#pragma once

#include <cstdint>
#include <functional>

namespace quorvix::ui {

class KeyState {
 public:
  virtual ~KeyState() = default;
  virtual int32_t GetAsyncKeyState(int32_t virtual_key) = 0;

  // True when every code would answer 0 until the next press is announced, so
  // a tick could do nothing. A key state that cannot tell is never quiet.
  virtual bool Quiet() const { return false; }
  // What to call with the key's code each time a polled key is pressed; an
  // empty function calls nothing. Only a key state that sees presses calls it.
  virtual void SetPressHandler(std::function<void(int32_t virtual_key)> /*on_press*/) {}
};

// A keyboard on which no key is ever down: the window's own until a key state
// is given to it.
class NoKeysDown final : public KeyState {
 public:
  int32_t GetAsyncKeyState(int32_t) override { return 0; }
  bool Quiet() const override { return true; }
};

}  // namespace quorvix::ui
