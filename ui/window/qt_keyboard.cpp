// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/qt_keyboard.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <span>
#include <utility>

#include "core/key_catalogue.h"
#include "ui/window/x11_connection.h"

namespace quorvix::ui {
namespace {

// Qt's keys and the Windows virtual-key codes that name them.
struct KeyCode {
  int qt_key;
  int32_t virtual_key;
};

// Qt reports keypad 5 as Key_5 with the keypad flag. The keypad's decimal key
// types a point or a comma, as the keyboard layout has it (KP_Decimal,
// KP_Separator); either is the decimal key.
constexpr KeyCode kKeypadCodes[] = {
    {Qt::Key_0, 0x60},     {Qt::Key_1, 0x61},      {Qt::Key_2, 0x62},        {Qt::Key_3, 0x63},
    {Qt::Key_4, 0x64},     {Qt::Key_5, 0x65},      {Qt::Key_6, 0x66},        {Qt::Key_7, 0x67},
    {Qt::Key_8, 0x68},     {Qt::Key_9, 0x69},      {Qt::Key_Asterisk, 0x6A}, {Qt::Key_Plus, 0x6B},
    {Qt::Key_Minus, 0x6D}, {Qt::Key_Period, 0x6E}, {Qt::Key_Comma, 0x6E},    {Qt::Key_Slash, 0x6F},
};

// Keys that are what they are whatever the modifiers and wherever they lie:
// Delete also where the keypad's decimal key is Delete (Num Lock off).
constexpr KeyCode kNamedCodes[] = {
    {Qt::Key_Backspace, 0x08},
    {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},
    {Qt::Key_Delete, 0x2E},
};
// VK_F1 to VK_F24 follow one another, as Qt's keys do.
constexpr int32_t kF1 = 0x70;
constexpr int kFunctionKeys = 24;

constexpr int32_t kDecimal = 0x6E;  // VK_DECIMAL

int32_t Find(std::span<const KeyCode> codes, int qt_key) {
  const auto found = std::ranges::find(codes, qt_key, &KeyCode::qt_key);
  return found == codes.end() ? 0 : found->virtual_key;
}

// The keypad's decimal key as X11 and Wayland number it (XKB keycode 91,
// <KPDL>, in both the evdev and the older keycode sets), which Qt gives as the
// native scan code. Some layouts make that key type a plain ".", "," or the
// Arabic decimal separator, which Qt reports without the keypad flag; the
// physical key tells it from the main keyboard. With Num Lock off it is
// Delete.
constexpr quint32 kDecimalKeyScanCode = 91;

// With these held a character is a shortcut (Ctrl+C copies), not typing.
constexpr Qt::KeyboardModifiers kShortcutModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Sooner than any platform's repeat delay after a press, in the event
// timestamps' milliseconds.
constexpr quint64 kTooSoonForRepeatMs = 100;

constexpr int32_t kDownBit = 0x8000;

// Whether the key with this X keycode (Qt's native scan code) is down on the
// server now, whatever key events still wait in the queue; nullopt where
// there is no X server to ask (Wayland, offscreen).
std::optional<bool> X11KeyDown(uint32_t keycode) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr || keycode > 255) return std::nullopt;
  const XcbReply<xcb_query_keymap_reply_t> reply(
      xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr));
  if (reply == nullptr) return std::nullopt;
  // One bit per keycode, keycode 8 * i + j at bit j of byte i.
  return (reply->keys[keycode / 8] & (1U << (keycode % 8))) != 0;
}

}  // namespace

QtKeyboard::Platform QtKeyboard::SystemPlatform() {
  return {
      .now_ms =
          [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
          },
      .key_down = X11KeyDown,
      .same_millisecond_pairs_look_like_repeats = X11Connection() != nullptr,
  };
}

QtKeyboard::QtKeyboard(QWidget& window, Platform platform)
    : window_(window), platform_(std::move(platform)) {
  QCoreApplication::instance()->installEventFilter(this);
}

QtKeyboard::~QtKeyboard() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeEventFilter(this);
  }
}

int32_t QtKeyboard::VirtualKeyOf(const QKeyEvent& event) {
  const int32_t code = [&event] {
    if (event.nativeScanCode() == kDecimalKeyScanCode && event.key() != Qt::Key_Delete &&
        event.key() != 0 && event.key() != Qt::Key_unknown) {
      return kDecimal;
    }
    if (const int32_t named = Find(kNamedCodes, event.key()); named != 0) return named;
    if (event.key() >= Qt::Key_F1 && event.key() < Qt::Key_F1 + kFunctionKeys) {
      return kF1 + (event.key() - Qt::Key_F1);
    }
    if (event.modifiers().testFlag(Qt::KeypadModifier)) return Find(kKeypadCodes, event.key());
    // The main keyboard: by the character typed, so Shift and the layout count
    // as they do for the user ("+" may need Shift, or lie on a key of its own).
    if ((event.modifiers() & kShortcutModifiers) != 0 || event.text().size() != 1) return 0;
    const QChar typed = event.text().front();
    if (typed.unicode() >= 0x80) return 0;
    const core::KeyRow* key = core::FindTypedKey(static_cast<char>(typed.unicode()));
    return key != nullptr ? key->virtual_key : 0;
  }();
  // Only the codes of the catalogue's keys count.
  return core::FindPolledKey(code) != nullptr ? code : 0;
}

int32_t QtKeyboard::GetAsyncKeyState(int32_t virtual_key) {
  if (virtual_key < 0 || static_cast<std::size_t>(virtual_key) >= keys_.size()) return 0;
  Key& key = At(virtual_key);
  if (!key.down || platform_.now_ms() - key.down_since_ms < kRepeatDelayMs) return 0;
  // The release may wait in the queue behind a busy procedure; the platform's
  // own state is the state at this moment.
  if (key.scan_code != 0 && platform_.key_down && platform_.key_down(key.scan_code) == false) {
    key.down = false;
    return 0;
  }
  return kDownBit;
}

bool QtKeyboard::Quiet() const { return std::ranges::none_of(keys_, &Key::down); }

void QtKeyboard::SetPressHandler(std::function<void(int32_t)> on_press) {
  on_press_ = std::move(on_press);
}

bool QtKeyboard::TooSoonForRepeat(const QKeyEvent& event, int32_t virtual_key) const {
  return platform_.same_millisecond_pairs_look_like_repeats &&
         event.timestamp() - At(virtual_key).pressed_stamp < kTooSoonForRepeatMs;
}

bool QtKeyboard::UnflaggedRepeat(const QKeyEvent& event, int32_t virtual_key) const {
  const Key& key = At(virtual_key);
  return platform_.same_millisecond_pairs_look_like_repeats && !key.down &&
         event.timestamp() == key.released_stamp && !TooSoonForRepeat(event, virtual_key);
}

bool QtKeyboard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // The platform hands a key event to the window first, which passes it on
      // to the focused widget and its parents; each step comes through this
      // filter. Taking it at the window sees every event once, before any
      // widget could accept it, so no focused control can hide a release.
      if (!watched->isWindowType()) break;
      const auto& key = static_cast<const QKeyEvent&>(*event);
      const int32_t virtual_key = VirtualKeyOf(key);
      if (virtual_key == 0) {
        // A key of no code runs nothing, but its release still lifts what its
        // physical key's press put down under another meaning.
        if (event->type() == QEvent::KeyRelease && !key.isAutoRepeat()) {
          LiftPhysicalKey(key.nativeScanCode());
        }
        break;
      }
      // An auto-repeat is no new press, and its paired release no release.
      // Qt on X11 takes a release and a press of the same key in the same
      // millisecond for a repeat; the server starts repeating only well after
      // the press (by the events' server time, however late they come in), so
      // a "repeat" that soon is a real release and press (a tool typing the
      // key twice). Qt on Wayland makes its repeats itself and knows them.
      if (key.isAutoRepeat() && !TooSoonForRepeat(key, virtual_key)) break;
      if (event->type() == QEvent::KeyRelease) {
        Release(virtual_key, key.nativeScanCode(), key.timestamp());
      } else if (UnflaggedRepeat(key, virtual_key)) {
        // Qt on X11 flags a pair only when the press already waits behind the
        // release; on a busy thread it may not yet, and the pair comes in as a
        // release and a press. The key is held all along.
        At(virtual_key).down = true;
      } else if (window_.isActiveWindow()) {
        // Keys typed into another program, or while ours is not active, never
        // reach the display.
        Press(virtual_key, key.nativeScanCode(), key.timestamp());
      }
      break;
    }
    case QEvent::WindowDeactivate:
      // The calculator's window losing the activation lifts every key. Keys
      // count only while it is active, so another window's loss lifts none.
      Clear();
      break;
    default:
      break;
  }
  return false;
}

void QtKeyboard::Press(int32_t virtual_key, uint32_t scan_code, uint64_t stamp) {
  Key& key = At(virtual_key);
  if (!key.down) {
    key.scan_code = scan_code;
    key.down_since_ms = platform_.now_ms();
  }
  key.down = true;
  key.pressed_stamp = stamp;
  // Last: the key's procedure may run now, and let further key events in.
  if (const std::function<void(int32_t)> on_press = on_press_) on_press(virtual_key);
}

void QtKeyboard::Release(int32_t virtual_key, uint32_t scan_code, uint64_t stamp) {
  Key& key = At(virtual_key);
  key.released_stamp = key.down ? stamp : 0;
  key.down = false;
  LiftPhysicalKey(scan_code);
}

void QtKeyboard::LiftPhysicalKey(uint32_t scan_code) {
  // A physical key can change its meaning while held (Num Lock or Shift turn
  // keypad 1 into End, Shift turns "=" into "+"): its release still lifts what
  // its press put down.
  if (scan_code == 0) return;
  for (Key& key : keys_) {
    if (key.scan_code == scan_code) key.down = false;
  }
}

void QtKeyboard::Clear() { keys_.fill(Key{}); }

}  // namespace quorvix::ui
