// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/style_images.h"

#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QStringList>
#include <QStyle>

namespace quorvix::ui {

void CacheStyleImages() {
  static const QString kGroupBoxFrame =
      QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
  if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0 ||
      !QFile::exists(kGroupBoxFrame)) {
    return;
  }
  const QStringList library_paths = QCoreApplication::libraryPaths();
  QCoreApplication::setLibraryPaths({});
  const QPixmap frame(kGroupBoxFrame);  // QPixmap's load puts it in the cache
  QCoreApplication::setLibraryPaths(library_paths);
}

}  // namespace quorvix::ui
