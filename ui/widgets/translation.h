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
// or has one; English when none fits. As gettext does, LANGUAGE counts only
// outside the C locale: when the messages' locale (below) is C or POSIX the
// texts stay as they are, whatever LANGUAGE says. Gives the translator, owned
// by the QCoreApplication, or nullptr when the texts stay Chinese: for a
// Chinese user and in the C and POSIX locales.
QTranslator* InstallTranslation();

// True when the locale of the messages is C or POSIX: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty (nullptr is unset) reads "C"
// or "POSIX". None set is not the C locale here: QLocale then falls back on
// its own.
bool MessagesInTheCLocale(const char* lc_all, const char* lc_messages, const char* lang);

}  // namespace quorvix::ui
