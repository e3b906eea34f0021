// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/window_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace quorvix::ui {

QIcon WindowIcon() {
  QImageReader reader(QStringLiteral(":/quorvix-64.png"), "png");
  reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace quorvix::ui
