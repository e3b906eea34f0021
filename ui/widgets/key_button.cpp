// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/key_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

namespace quorvix::ui {
namespace {

// A key on the accessibility bus: a push button whose press clicks it.
class KeyButtonAccessible final : public QAccessibleWidget {
 public:
  explicit KeyButtonAccessible(KeyButton* key) : QAccessibleWidget(key, QAccessible::Button) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // The state is read from the key whenever a client asks; nothing is cached here.
    state.pressed = key().isDown();
    return state;
  }
  QString text(QAccessible::Text kind) const override {
    // An accessible name set on the key wins; without one the caption serves as the name.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return key().text();
    return QAccessibleWidget::text(kind);
  }
  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    // As Space on the focused key: a disabled key does nothing.
    if (action == pressAction()) {
      key().click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  // The cast holds because the constructor accepts nothing but a KeyButton.
  KeyButton& key() const { return *static_cast<KeyButton*>(widget()); }
};

// nullptr leaves every other object to Qt.
QAccessibleInterface* AccessibleKey(const QString&, QObject* object) {
  auto* key = dynamic_cast<KeyButton*>(object);
  return key != nullptr ? new KeyButtonAccessible(key) : nullptr;
}

}  // namespace

KeyButton::KeyButton(FocusKeeper& focus, QWidget* parent) : QPushButton(parent), focus_(focus) {
  // QPushButton clicks on Enter when it is auto-default or default, and a button inside a dialog
  // starts out auto-default.
  setAutoDefault(false);
  setDefault(false);
}

void KeyButton::InstallAccessibility() {
  // The initializer of a local static runs once, so repeated calls install the factory a single
  // time.
  static const bool installed = [] {
    QAccessible::installFactory(&AccessibleKey);
    return true;
  }();
  (void)installed;
}

void KeyButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // Qt's buttons would move the focus on an arrow key. Ignoring the event hands it on to the
    // parent widget instead.
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      event->ignore();
      return;
    default:
      QPushButton::keyPressEvent(event);
  }
}

bool KeyButton::focusNextPrevChild(bool next) {
  // Qt calls this for Tab and also when a focused widget is hidden. True means the request is
  // dealt with, so during a page switch the short circuit skips the base call, which would move
  // the focus.
  return focus_.KeepsFocus() || QPushButton::focusNextPrevChild(next);
}

}  // namespace quorvix::ui
