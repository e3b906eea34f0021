// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/key_state_layer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <utility>

#include "core/key_catalogue.h"

namespace quorvix::ui {
namespace {

struct KeyMapping {
  int qt_key;
  bool keypad_only;  // the key counts only with Qt's keypad flag
  core::Control key;
};

// Qt reports keypad 5 as Key_5 with the keypad flag; without the flag it is
// the digit row, which runs no calculator key. The keypad's decimal key types
// a point or a comma, as the keyboard layout has it (KP_Decimal, KP_Separator);
// either is the decimal key. Backspace, Return and keypad Enter count whatever
// the modifiers.
constexpr KeyMapping kKeyMap[] = {
    {Qt::Key_0, true, core::Control::数字0},         {Qt::Key_1, true, core::Control::数字1},
    {Qt::Key_2, true, core::Control::数字2},         {Qt::Key_3, true, core::Control::数字3},
    {Qt::Key_4, true, core::Control::数字4},         {Qt::Key_5, true, core::Control::数字5},
    {Qt::Key_6, true, core::Control::数字6},         {Qt::Key_7, true, core::Control::数字7},
    {Qt::Key_8, true, core::Control::数字8},         {Qt::Key_9, true, core::Control::数字9},
    {Qt::Key_Asterisk, true, core::Control::乘号},   {Qt::Key_Plus, true, core::Control::加号},
    {Qt::Key_Minus, true, core::Control::减号},      {Qt::Key_Period, true, core::Control::小数点},
    {Qt::Key_Comma, true, core::Control::小数点},    {Qt::Key_Slash, true, core::Control::除号},
    {Qt::Key_Backspace, false, core::Control::退格}, {Qt::Key_Return, false, core::Control::等号},
    {Qt::Key_Enter, false, core::Control::等号},
};

constexpr int32_t kDecimalKey = core::KeyOf(core::Control::小数点).virtual_key;

// The keypad's decimal key as X11 and Wayland number it (XKB keycode 91,
// <KPDL>, in both the evdev and the older keycode sets), which Qt gives as the
// native scan code. Some layouts make that key type a plain ".", "," or the
// Arabic decimal separator, which Qt reports without the keypad flag; the
// physical key tells it from the main keyboard. With Num Lock off it is
// Delete, no decimal key.
constexpr quint32 kDecimalKeyScanCode = 91;

// The virtual-key code of a Qt key event, or 0 when it is not a polled key.
int32_t VirtualKeyOf(const QKeyEvent& event) {
  if (event.nativeScanCode() == kDecimalKeyScanCode && event.key() != Qt::Key_Delete &&
      event.key() != 0 && event.key() != Qt::Key_unknown) {
    return kDecimalKey;
  }
  const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
  for (const KeyMapping& mapping : kKeyMap) {
    if (mapping.qt_key == event.key() && (keypad || !mapping.keypad_only)) {
      return core::KeyOf(mapping.key).virtual_key;
    }
  }
  return 0;
}

constexpr int32_t kDownBit = 0x8000;
constexpr int32_t kPressedBit = 0x0001;

}  // namespace

KeyStateLayer::KeyStateLayer(QWidget* window) : window_(window) {
  QCoreApplication::instance()->installEventFilter(this);
}

KeyStateLayer::~KeyStateLayer() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeEventFilter(this);
  }
}

int32_t KeyStateLayer::GetAsyncKeyState(int32_t virtual_key) {
  if (virtual_key < 0 || static_cast<std::size_t>(virtual_key) >= keys_.size()) return 0;
  Key& key = keys_[static_cast<std::size_t>(virtual_key)];
  int32_t state = key.down ? kDownBit : 0;
  if (key.presses > 0) {
    --key.presses;
    state |= kPressedBit;
  }
  return state;
}

bool KeyStateLayer::Quiet() const {
  return std::ranges::none_of(keys_, [](const Key& key) { return key.down || key.presses > 0; });
}

void KeyStateLayer::SetPressHandler(std::function<void()> on_press) {
  on_press_ = std::move(on_press);
}

bool KeyStateLayer::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // The platform hands a key event to the window first, which passes it on
      // to the focused widget and its parents; each step comes through this
      // filter. Taking it at the window sees every event once, before any
      // widget could accept it, so no focused control can hide a release.
      if (!watched->isWindowType()) break;
      const auto& key = static_cast<const QKeyEvent&>(*event);
      // An auto-repeat is no new press, and its paired release no release.
      if (key.isAutoRepeat()) break;
      const int32_t virtual_key = VirtualKeyOf(key);
      if (event->type() == QEvent::KeyRelease) {
        Release(virtual_key, key.nativeScanCode());
      } else if (virtual_key != 0 && window_ != nullptr && window_->isActiveWindow()) {
        // Keys typed into another program, or while ours is not active, never
        // reach the display.
        Press(virtual_key, key.nativeScanCode());
      }
      break;
    }
    case QEvent::WindowDeactivate:
      if (watched == window_) Clear();
      break;
    default:
      break;
  }
  return false;
}

void KeyStateLayer::Press(int32_t virtual_key, uint32_t scan_code) {
  Key& key = keys_[static_cast<std::size_t>(virtual_key)];
  if (!key.down) key.scan_code = scan_code;
  key.down = true;
  ++key.presses;
  if (on_press_) on_press_();
}

void KeyStateLayer::Release(int32_t virtual_key, uint32_t scan_code) {
  if (virtual_key != 0) keys_[static_cast<std::size_t>(virtual_key)].down = false;
  // A physical key can change its meaning while held (Num Lock or Shift turn
  // keypad 1 into End): its release still lifts what its press put down.
  if (scan_code == 0) return;
  for (Key& key : keys_) {
    if (key.down && key.scan_code == scan_code) key.down = false;
  }
}

void KeyStateLayer::Clear() { keys_.fill(Key{}); }

}  // namespace quorvix::ui
