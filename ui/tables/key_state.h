// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard state query the polling asks, one Windows virtual-key code at a
// time: zero means the key does nothing this tick, anything else that it runs.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace quorvix::ui {

// What a non-zero answer stands for: the presses it used up, each numbered by
// its place among all presses (from 1, increasing), and whether the key runs
// once more as a key held down from an earlier tick.
struct KeyRuns {
  bool held = false;
  std::vector<uint64_t> presses;
};

class KeyState {
 public:
  virtual ~KeyState() = default;
  virtual int32_t GetAsyncKeyState(int32_t virtual_key) = 0;

  // The runs of the last answer for the code, asked right after a non-zero
  // one. A key state that keeps no presses answers one held run, which runs
  // in polling order.
  virtual KeyRuns LastRuns(int32_t /*virtual_key*/) const { return {.held = true, .presses = {}}; }

  // True when every code would answer 0 until the next press is announced, so
  // a tick could do nothing. A key state that cannot tell is never quiet.
  virtual bool Quiet() const { return false; }
  // What to call when a key is pressed, which may end the quiet; an empty
  // function calls nothing. Only a key state that can be quiet calls it.
  virtual void SetPressHandler(std::function<void()> /*on_press*/) {}
};

// A keyboard on which no key is ever down: the window's own until a key state
// is given to it.
class NoKeysDown final : public KeyState {
 public:
  int32_t GetAsyncKeyState(int32_t) override { return 0; }
  bool Quiet() const override { return true; }
};

}  // namespace quorvix::ui
