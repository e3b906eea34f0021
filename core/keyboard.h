// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard as the key procedures see it, and its two rules: a press runs
// its key at once, as a click does, and a tick of 时钟1 runs the keys held down,
// in polling order. Which platform key is down is not its to say.
#pragma once

#include <cstdint>
#include <functional>

#include "core/form.h"

namespace quorvix::core {

// Asked one Windows virtual-key code at a time: zero means the key does
// nothing this tick, anything else that it runs.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual int32_t GetAsyncKeyState(int32_t virtual_key) = 0;

  // True when every code would answer 0 until the next press is announced, so
  // a tick could do nothing. A keyboard that cannot tell is never quiet.
  virtual bool Quiet() const { return false; }
  // What to call with the key's code each time a key of the catalogue is
  // pressed; an empty function calls nothing. Only a keyboard that sees
  // presses calls it.
  virtual void SetPressHandler(std::function<void(int32_t virtual_key)> /*on_press*/) {}
};

// A keyboard on which no key is ever down.
class NoKeysDown final : public Keyboard {
 public:
  int32_t GetAsyncKeyState(int32_t) override { return 0; }
  bool Quiet() const override { return true; }
};

// A press of the keyboard key with this virtual-key code: the click of its
// calculator key, so a disabled key does nothing; a code of no key runs
// nothing.
void PressKey(Form& form, int32_t virtual_key);

// The tick of 时钟1: asks for each polled code in polling order, and clicks the
// key of each that answers non-zero before it asks the next.
void PollKeyboard(Form& form, Keyboard& keyboard);

}  // namespace quorvix::core
