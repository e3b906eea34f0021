// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/paste.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/base_digits.h"
#include "core/base_switch.h"
#include "core/gbk.h"
#include "core/key_catalogue.h"
#include "core/keypad_entry.h"
#include "text/allocator.h"
#include "text/text.h"

namespace quorvix::core {
namespace {

constexpr std::size_t kLongestPaste = 64;  // characters

// The spaces that group digits, as UTF-8; with the tabs and line ends they
// may also surround a number.
constexpr std::array<std::string_view, 10> kSpaces = {
    " ",
    "\xC2\xA0",      // no-break space
    "\xE2\x80\x89",  // thin space
    "\xE2\x80\xAF",  // narrow no-break space
    "\xE2\x80\x87",  // figure space
    "\t",
    "\n",
    "\v",
    "\f",
    "\r",
};
constexpr std::size_t kGroupSpaceCount = 5;

// The length of the space that text starts with, or with at_end ends with;
// 0 for none. Only the group spaces count unless surrounding.
std::size_t SpaceAt(std::string_view text, bool surrounding, bool at_end = false) {
  const std::size_t count = surrounding ? kSpaces.size() : kGroupSpaceCount;
  for (std::string_view space : std::span(kSpaces).first(count)) {
    if (at_end ? text.ends_with(space) : text.starts_with(space)) return space.size();
  }
  return 0;
}

std::string_view Trimmed(std::string_view text) {
  while (const std::size_t space = SpaceAt(text, true)) text.remove_prefix(space);
  while (const std::size_t space = SpaceAt(text, true, true)) text.remove_suffix(space);
  return text;
}

// Characters, not bytes: every byte but a UTF-8 continuation byte starts one.
std::size_t CharacterCount(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(
      text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

// The prefix that names the base in a program's source: 0b, 0o, 0x.
std::string_view PrefixOf(Base base) {
  switch (base) {
    case Base::kBinary:
      return "0b";
    case Base::kOctal:
      return "0o";
    case Base::kHexadecimal:
      return "0x";
    case Base::kDecimal:
      break;
  }
  return {};
}

bool StartsWithPrefix(std::string_view text, std::string_view prefix) {
  return !prefix.empty() && text::FindText(text.substr(0, prefix.size()), prefix, true) == 1;
}

using Keys = std::vector<const KeyRow*, text::Allocator<const KeyRow*>>;

// The keys the text types in the base, in order, separators left out; nullopt
// when a character types no enabled digit, letter or point key.
std::optional<Keys> KeysOf(const Form& form, Base base, std::string_view text) {
  Keys keys;
  while (!text.empty()) {
    if (const std::size_t space = SpaceAt(text, false)) {
      text.remove_prefix(space);
      continue;
    }
    const char c = text.front();
    text.remove_prefix(1);
    if (c == '_' || (c == ',' && base != Base::kDecimal)) continue;
    // In base 10 the comma types the point, as on the keyboard.
    const KeyRow* key = FindTypedKey(c);
    if (key == nullptr || form.Disabled(key->control) ||
        (key->role != KeyRole::kCharacter && key->role != KeyRole::kDecimalPoint)) {
      return std::nullopt;
    }
    keys.push_back(key);
  }
  return keys;
}

// The display after typing the keys, or the caption that refuses them.
struct Entry {
  text::Text display;
  std::string_view refused;  // empty: entered
};

Entry Typed(Base base, text::Text display, const Keys& keys) {
  for (const KeyRow* key : keys) {
    if (key->role == KeyRole::kDecimalPoint) {
      display = WithPoint(display);
      continue;
    }
    display = WithCharacter(display, key->character);
    if (!FitsTheWord(base, display)) return {{}, kOutOfRange};
  }
  return {std::move(display), {}};
}

Entry Entered(const Form& form, Base base, std::string_view clipboard) {
  std::string_view number = Trimmed(clipboard);
  if (CharacterCount(number) > kLongestPaste) return {{}, kPasteTooLong};
  if (StartsWithPrefix(number, PrefixOf(base))) number.remove_prefix(PrefixOf(base).size());
  const std::optional<Keys> keys = KeysOf(form, base, number);
  if (!keys || keys->empty() || std::ranges::count(*keys, &KeyOf(Control::小数点)) > 1) {
    return {{}, kNotANumberOfTheBase};
  }
  return Typed(base, form.Text(Control::编辑框1), *keys);
}

}  // namespace

void Paste(Form& form, std::string_view clipboard) {
  const Entry entry = Entered(form, CurrentBase(form).value_or(Base::kDecimal), clipboard);
  if (!entry.refused.empty()) {
    form.SetCaption(entry.refused);
    return;
  }
  form.SetText(Control::编辑框1, entry.display);
  form.SetCaption(kWindowCaption);
}

}  // namespace quorvix::core
