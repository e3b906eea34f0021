// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard on Qt's key events: each press of a catalogue key announced
// once, as it comes, and a key held down reported after the repeat delay. It
// watches key events, never swallows one. The rules are in docs/architecture.md.
#pragma once

#include <QObject>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/keyboard.h"

class QKeyEvent;
class QWidget;

namespace quorvix::ui {

class QtKeyboard final : public QObject, public core::Keyboard {
 public:
  // The usual desktop delay before a held key repeats.
  static constexpr int64_t kRepeatDelayMs = 500;

  // The time (milliseconds of a steady clock); whether a key, by native scan
  // code, is down on the platform now (nullopt: it cannot tell); and whether
  // Qt may report a release and a press of one key in the same millisecond as
  // a repeat pair, as it does on X11. Tests give their own.
  struct Platform {
    std::function<int64_t()> now_ms;
    std::function<std::optional<bool>(uint32_t)> key_down;
    bool same_millisecond_pairs_look_like_repeats = false;
  };
  // The steady clock and the X server's key state, where there is one.
  static Platform SystemPlatform();

  // Installs itself as an application-wide event filter; window is the main
  // window, which outlives it, and whose activation decides whether keys count.
  explicit QtKeyboard(QWidget& window, Platform platform = SystemPlatform());
  ~QtKeyboard() override;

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
  // A press or release of a catalogue key that counts, with its event
  // timestamp.
  void Press(int32_t virtual_key, uint32_t scan_code, uint64_t stamp);
  void Release(int32_t virtual_key, uint32_t scan_code, uint64_t stamp);
  // Lifts every key the physical key holds down; 0 names none.
  void LiftPhysicalKey(uint32_t scan_code);
  void Clear();

  QWidget& window_;
  Platform platform_;
  std::array<Key, 256> keys_{};  // by virtual-key code
  std::function<void(int32_t)> on_press_;
};

}  // namespace quorvix::ui
