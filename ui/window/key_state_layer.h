// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Our own key-state query in place of the platform's: it watches the Qt key
// events of the whole application (observing, never swallowing them),
// announces each press of a polled key once, as it comes, and answers the
// query for a key held down, once per query, only after it has been down for
// kRepeatDelayMs. Only keys pressed while the calculator window is active
// count; losing activation clears the state. Key events are taken at the
// window (QWindow) where the platform hands them in, before any widget; an
// event sent straight to a widget is not seen.
//
// Qt's keys become the Windows virtual-key codes of the key catalogue: the
// keypad keys with Num Lock on, Backspace, Enter, Delete and the function
// keys wherever they lie; the main keyboard's digit row, the characters
// + - * / = . , and the letters A to F (either case) by the character typed,
// as the catalogue says.
#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "ui/tables/key_state.h"

class QKeyEvent;
class QWidget;

namespace quorvix::ui {

class KeyStateLayer final : public QObject, public KeyState {
 public:
  // The usual desktop delay before a held key repeats.
  static constexpr int64_t kRepeatDelayMs = 500;

  // Where the layer reads the time (milliseconds of a steady clock) and, where
  // the platform can tell (nullopt: it cannot), whether a key (by native scan
  // code) is down on it right now; and whether Qt may report a release and a
  // press of one key in the same millisecond as a repeat pair (on X11 it
  // does). Tests give their own.
  struct Platform {
    std::function<int64_t()> now_ms;
    std::function<std::optional<bool>(uint32_t)> key_down;
    bool same_millisecond_pairs_look_like_repeats = false;
  };
  // The steady clock and the X server's key state, where there is one.
  static Platform SystemPlatform();

  // Installs itself as an application-wide event filter; window is the main
  // window whose activation decides whether keys count.
  explicit KeyStateLayer(QWidget* window, Platform platform = SystemPlatform());
  ~KeyStateLayer() override;

  // Non-zero for a key down for kRepeatDelayMs or longer. A key whose release
  // the platform already knows, though its event still waits in the queue, is
  // not down.
  int32_t GetAsyncKeyState(int32_t virtual_key) override;
  // True when no key is down.
  bool Quiet() const override;
  // Called with the key's code after every press that counts, once the press
  // is recorded.
  void SetPressHandler(std::function<void(int32_t virtual_key)> on_press) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Key {
    bool down = false;
    int64_t down_since_ms = 0;
    uint32_t scan_code = 0;       // the physical key that holds it down, 0 if unknown
    uint64_t pressed_stamp = 0;   // the event timestamp of its last press
    uint64_t released_stamp = 0;  // and of the last release that lifted it, else 0
  };

  // Whether an auto-repeat event of the key comes too soon after its last
  // press for any platform's repeat.
  bool TooSoonForRepeat(const QKeyEvent& event, int32_t virtual_key) const;
  // Whether a press not flagged as a repeat is the second half of a repeat
  // pair all the same: stamped with the time of the release that lifted the
  // held key, well after its press.
  bool UnflaggedRepeat(const QKeyEvent& event, int32_t virtual_key) const;

  // The polled code of the key, 0 for a key that runs none.
  static int32_t VirtualKeyOf(const QKeyEvent& event);
  // The key of a code from 0 to 255.
  Key& At(int32_t virtual_key) { return keys_[static_cast<std::size_t>(virtual_key)]; }
  const Key& At(int32_t virtual_key) const { return keys_[static_cast<std::size_t>(virtual_key)]; }
  // A press or release that counts, with its event timestamp.
  void Press(int32_t virtual_key, uint32_t scan_code, uint64_t stamp);
  void Release(int32_t virtual_key, uint32_t scan_code, uint64_t stamp);
  void Clear();

  QPointer<QWidget> window_;
  Platform platform_;
  std::array<Key, 256> keys_{};  // by virtual-key code
  std::function<void(int32_t)> on_press_;
};

}  // namespace quorvix::ui
