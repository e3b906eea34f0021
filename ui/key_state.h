// The keyboard state query the polling asks, one Windows virtual-key code at a
// time: zero means the key does nothing this tick, anything else that it runs.
#pragma once

#include <cstdint>

namespace quorvix::ui {

class KeyState {
 public:
  virtual ~KeyState() = default;
  virtual int32_t GetAsyncKeyState(int32_t virtual_key) = 0;
};

}  // namespace quorvix::ui
