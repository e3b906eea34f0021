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
namespace {

// The texts' own language, and the C and POSIX locales (where tools find the
// controls by their names), keep the texts as they are written.
bool KeepsOwnTexts(const QLocale& locale) {
  return locale.language() == QLocale::Chinese || locale.language() == QLocale::C;
}

QTranslator* Install(std::unique_ptr<QTranslator> translator) {
  QCoreApplication::installTranslator(translator.get());
  return translator.release();
}

}  // namespace

QTranslator* InstallTranslation() {
  // At most one small file, from the resources; a Chinese user costs no
  // lookup at all.
  const QStringList languages = QLocale().uiLanguages();
  for (const QString& language : languages) {
    const QLocale locale(language);
    if (KeepsOwnTexts(locale)) return nullptr;
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (translator->load(locale, QStringLiteral("quorvix"), QStringLiteral("_"),
                         QStringLiteral(":/i18n"))) {
      return Install(std::move(translator));
    }
  }
  auto english = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!english->load(QStringLiteral(":/i18n/quorvix_en.qm"))) return nullptr;
  return Install(std::move(english));
}

}  // namespace quorvix::ui
