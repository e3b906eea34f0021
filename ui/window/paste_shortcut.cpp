// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/paste_shortcut.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>
#include <QWidget>
#include <utility>

namespace quorvix::ui {

// The shortcut is a child of window, which deletes it. The connected lambda takes ownership of
// paste, so whatever paste refers to must stay valid for as long as the shortcut can fire.
void InstallPasteShortcut(QWidget& window, std::function<void(std::string)> paste) {
  auto* shortcut = new QShortcut(QKeySequence::Paste, &window);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, &window, [paste = std::move(paste)] {
    paste(QGuiApplication::clipboard()->text().toStdString());
  });
}

}  // namespace quorvix::ui
