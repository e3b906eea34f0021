// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTranslator>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace quorvix::ui {
namespace {

// The texts' own language, and the C and POSIX locales (where tools find the
// controls by their names), keep the texts as they are written.
bool KeepsOwnTexts(const QLocale& locale) {
  return locale.language() == QLocale::Chinese || locale.language() == QLocale::C;
}

// The languages to look for, in order. The system's come from the
// environment, read as gettext reads it; a default locale set by the program
// (the tests set one) speaks for itself.
QStringList UserLanguages() {
  const QLocale locale;
  if (locale == QLocale::system() &&
      MessagesInTheCLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                           std::getenv("LANG"))) {
    return {QStringLiteral("C")};
  }
  return locale.uiLanguages();
}

QTranslator* Install(std::unique_ptr<QTranslator> translator) {
  QCoreApplication::installTranslator(translator.get());
  return translator.release();
}

}  // namespace

bool MessagesInTheCLocale(const char* lc_all, const char* lc_messages, const char* lang) {
  for (const char* setting : {lc_all, lc_messages, lang}) {
    if (setting == nullptr || *setting == '\0') continue;
    const std::string_view locale = setting;
    return locale == "C" || locale == "POSIX";
  }
  return false;
}

QTranslator* InstallTranslation() {
  // At most one small file, from the resources; a Chinese user costs no
  // lookup at all.
  for (const QString& language : UserLanguages()) {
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
