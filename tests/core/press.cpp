// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/core/press.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "core/key_catalogue.h"

namespace quorvix::testing {

// Turns sign sequences into keys and clicks them on a form one after another. The overloads for a
// list and for a text both end in the span overload. The text overload runs Keys first, so the
// whole text is translated before the first click reaches the form.
void Press(core::Form& form, std::span<const core::Control> keys) {
  for (core::Control key : keys) core::Click(form, core::KeyOf(key));
}

void Press(core::Form& form, std::initializer_list<core::Control> keys) {
  Press(form, std::span<const core::Control>(keys.begin(), keys.size()));
}

std::vector<core::Control> Keys(std::string_view signs) {
  using enum core::Control;
  struct Sign {
    char sign;
    core::Control key;
  };
  static constexpr Sign kSigns[] = {
      {'A', 字母A},  {'B', 字母B}, {'C', 字母C},  {'D', 字母D},  {'E', 字母E},  {'F', 字母F},
      {'.', 小数点}, {'+', 加号},  {'-', 减号},   {'*', 乘号},   {'/', 除号},   {'=', 等号},
      {'<', 退格},   {'!', 清空},  {'b', 二进制}, {'o', 八进制}, {'d', 十进制}, {'h', 十六进制},
  };
  std::vector<core::Control> keys;
  for (char sign : signs) {
    if (sign == ' ') continue;
    if (sign >= '0' && sign <= '9') {
      keys.push_back(core::DigitKey(sign - '0'));
      continue;
    }
    const auto* found = std::find_if(std::begin(kSigns), std::end(kSigns),
                                     [sign](const Sign& row) { return row.sign == sign; });
    if (found == std::end(kSigns)) {
      // ADD_FAILURE marks the test as failed but does not stop it: the sign is dropped and the
      // rest is still translated, so "1?2" gives the keys of 1 and 2.
      ADD_FAILURE() << "no key has the sign '" << sign << "' in \"" << signs << "\"";
      continue;
    }
    keys.push_back(found->key);
  }
  return keys;
}

void Press(core::Form& form, std::string_view signs) { Press(form, Keys(signs)); }

}  // namespace quorvix::testing
