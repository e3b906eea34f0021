// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace quorvix::ui {

QTranslator* InstallTranslation() {
  // At most one small file, from the resources; a Chinese user costs no
  // lookup at all.
  const QStringList languages = QLocale().uiLanguages();
  for (const QString& language : languages) {
    const QLocale locale(language);
    if (locale.language() == QLocale::Chinese) return nullptr;
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (translator->load(locale, QStringLiteral("quorvix"), QStringLiteral("_"),
                         QStringLiteral(":/i18n"))) {
      QCoreApplication::installTranslator(translator.get());
      return translator.release();
    }
  }
  return nullptr;
}

}  // namespace quorvix::ui
