// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/paste_shortcut.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>
#include <QWidget>

#include "core/paste.h"

namespace quorvix::ui {

void InstallPasteShortcut(QWidget& window, core::Form& form) {
  auto* paste = new QShortcut(QKeySequence::Paste, &window);
  paste->setContext(Qt::WindowShortcut);
  QObject::connect(paste, &QShortcut::activated, &window, [&form] {
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    core::Paste(form, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  });
}

}  // namespace quorvix::ui
