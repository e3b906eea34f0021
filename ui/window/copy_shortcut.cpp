// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/copy_shortcut.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace quorvix::ui {
namespace {

// A focused edit box claims the copy keys before any shortcut sees them,
// selection or not. Withheld from a box with nothing selected, the keys go on
// to the window's shortcut instead. Only the shortcut check is touched: the
// key press itself, which the keyboard watches (qt_keyboard.h), is never
// filtered.
class CopyWithoutSelection final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* box = qobject_cast<const QLineEdit*>(watched);
    return box != nullptr && !box->hasSelectedText() &&
           static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Copy);
  }
};

}  // namespace

void InstallCopyShortcut(QWidget& window, const QLineEdit& display) {
  auto* filter = new CopyWithoutSelection(&window);
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) box->installEventFilter(filter);

  auto* copy = new QShortcut(QKeySequence::Copy, &window);
  copy->setContext(Qt::WindowShortcut);
  QObject::connect(copy, &QShortcut::activated, &window,
                   [shown = QPointer<const QLineEdit>(&display)] {
                     if (shown) QGuiApplication::clipboard()->setText(shown->text());
                   });
}

}  // namespace quorvix::ui
