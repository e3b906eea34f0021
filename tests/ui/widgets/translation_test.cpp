// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which locale decides the language of the texts, as gettext decides it:
// LC_ALL over LC_MESSAGES over LANG, and under C or POSIX LANGUAGE counts for
// nothing.
#include "ui/widgets/translation.h"

#include <gtest/gtest.h>

namespace quorvix::ui {
namespace {

TEST(TranslationTest, TheMessagesAreInTheCLocaleWhenTheFirstLocaleSetIsCOrPosix) {
  struct Case {
    const char* name;
    const char* lc_all;
    const char* lc_messages;
    const char* lang;
    bool c_locale;
  };
  const Case cases[] = {
      {"LANG=C", nullptr, nullptr, "C", true},
      {"LANG=POSIX", nullptr, nullptr, "POSIX", true},
      {"LANG=C.UTF-8, where gettext reads LANGUAGE", nullptr, nullptr, "C.UTF-8", false},
      {"LANG=de_DE.UTF-8", nullptr, nullptr, "de_DE.UTF-8", false},
      {"LC_ALL=C over LANG=de_DE.UTF-8", "C", nullptr, "de_DE.UTF-8", true},
      {"LC_ALL=de_DE.UTF-8 over LANG=C", "de_DE.UTF-8", nullptr, "C", false},
      {"LC_ALL=fr_FR over LC_MESSAGES=POSIX", "fr_FR", "POSIX", nullptr, false},
      {"LC_MESSAGES=POSIX over LANG=de_DE.UTF-8", nullptr, "POSIX", "de_DE.UTF-8", true},
      {"LC_MESSAGES=de_DE over LANG=C", nullptr, "de_DE", "C", false},
      {"an empty LC_ALL counts as unset", "", "C", "de_DE.UTF-8", true},
      {"empty LC_ALL and LC_MESSAGES", "", "", "POSIX", true},
      {"nothing set", nullptr, nullptr, nullptr, false},
      {"everything empty", "", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessagesInTheCLocale(c.lc_all, c.lc_messages, c.lang), c.c_locale);
  }
}

}  // namespace
}  // namespace quorvix::ui
