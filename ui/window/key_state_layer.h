// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Our own key-state query in place of the platform's: it watches the Qt key
// events of the whole application (observing, never swallowing them) and
// answers for the polled virtual-key codes. Only keys pressed while the
// calculator window is active count; losing activation clears the state.
// Key events are taken at the window (QWindow) where the platform hands them
// in, before any widget; an event sent straight to a widget is not seen.
#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>

#include "ui/tables/key_state.h"

class QWidget;

namespace quorvix::ui {

class KeyStateLayer final : public QObject, public KeyState {
 public:
  // Installs itself as an application-wide event filter; window is the main
  // window whose activation decides whether keys count.
  explicit KeyStateLayer(QWidget* window);
  ~KeyStateLayer() override;

  // Non-zero while the key is held down, and once for each press since the
  // previous answer (each non-zero answer uses one up).
  int32_t GetAsyncKeyState(int32_t virtual_key) override;
  // True when no key is down and no press is waiting to be answered.
  bool Quiet() const override;
  // Called after every press that counts, once the press is recorded.
  void SetPressHandler(std::function<void()> on_press) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Key {
    bool down = false;
    int32_t presses = 0;     // presses not yet answered
    uint32_t scan_code = 0;  // the physical key that holds it down, 0 if unknown
  };

  void Press(int32_t virtual_key, uint32_t scan_code);
  void Release(int32_t virtual_key, uint32_t scan_code);
  void Clear();

  QPointer<QWidget> window_;
  std::array<Key, 256> keys_{};  // by virtual-key code
  std::function<void()> on_press_;
};

}  // namespace quorvix::ui
