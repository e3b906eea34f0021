// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's texts in the user's language. They are written in Chinese;
// another language comes from a translation compiled into the program.
#pragma once

class QTranslator;

namespace quorvix::ui {

// Installs the translation of the first of the user's languages (QLocale's UI
// languages: LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that is Chinese, C or POSIX
// or has one; English when none fits. Gives the translator, owned by the
// QCoreApplication, or nullptr when the texts stay Chinese: for a Chinese
// user and in the C and POSIX locales.
QTranslator* InstallTranslation();

}  // namespace quorvix::ui
