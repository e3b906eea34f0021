// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/soak/soak_invariants.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <charconv>

#include "core/base_switch.h"
#include "core/gbk.h"
#include "tests/support/texts.h"

namespace quorvix::testing {
namespace {

using core::Base;
using core::Control;

// One base and the text that 编辑框3 holds while that base is current and nothing was typed there.
struct BaseName {
  Base base;
  std::string_view text;
};
// The position in this array links three things: the table in KeyTables(), the index called
// current in BrokenInvariants, and this text. Reordering is harmless as long as they all keep
// going through kBases; the size, 4, doubles as the index that means no base was found.
constexpr std::array<BaseName, 4> kBases = {{
    {Base::kBinary, "2"},
    {Base::kOctal, "8"},
    {Base::kDecimal, "10"},
    {Base::kHexadecimal, "16"},
}};

// The key table of each base, in the order of kBases, read once.
const std::array<std::bitset<core::kControlCount>, 4>& KeyTables() {
  // The lambda runs on the first call only, asking core::DisabledIn once for each pair of base and
  // control. Later calls return the same bitsets, which matters because the check runs after every
  // event.
  static const auto tables = [] {
    std::array<std::bitset<core::kControlCount>, 4> built;
    for (std::size_t b = 0; b < kBases.size(); ++b) {
      for (std::size_t i = 0; i < core::kControlCount; ++i) {
        built[b][i] = core::DisabledIn(kBases[b].base, static_cast<Control>(i));
      }
    }
    return built;
  }();
  return tables;
}

bool IsDisabled(const FormSnapshot& state, Control control) {
  return state.disabled[static_cast<std::size_t>(control)];
}

void CheckNumberText(std::string& out, std::string_view name, std::string_view value) {
  // Reports the first stray byte only, so a multi-byte character appears as its first byte.
  const auto stray = value.find_first_not_of(kDisplayCharacters);
  if (stray != std::string_view::npos) {
    out += std::string(name) + " " + Quoted(value) + " holds " + Quoted(value.substr(stray, 1)) +
           ", which no key or conversion writes; ";
  }
  if (std::count(value.begin(), value.end(), '.') > 1) {
    out += std::string(name) + " " + Quoted(value) + " holds more than one point; ";
  }
}

}  // namespace

bool OutsideTheWord(Base base, std::string_view digits) {
  // An empty text must leave here: from_chars reports an error for it, and the last line would
  // take that error for a number too large.
  if (base == Base::kDecimal || digits.empty()) return false;
  // The numeric value of Base is taken as the radix. It sets both the length of the allowed digits
  // and the radix of the parse: 8 leaves "01234567".
  const int radix = static_cast<int>(base);
  // Without this test a text such as "1.5" in base 16 would be parsed only up to the point and
  // judged as 1.
  if (digits.find_first_not_of(std::string_view("0123456789ABCDEF").substr(0, radix)) !=
      std::string_view::npos) {
    return false;
  }
  // Sixty-four bits leave room to see the overflow of 32: "FFFFFFFF" in base 16 equals the limit
  // and is within, "100000000" is one more and is outside. A value beyond 64 bits makes from_chars
  // fail, which counts as outside too.
  uint64_t value = 0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value, radix);
  return read.ec != std::errc() || value > 0xFFFFFFFFu;
}

std::string BrokenInvariants(const FormSnapshot& state, bool base_text_typed) {
  std::string out;
  if (state.page != 0 && state.page != 1) {
    out += "CurrentPage is " + std::to_string(state.page) + "; ";
  }
  if (state.selected_index < -1 || state.selected_index > 3) {
    out += "SelectedIndex is " + std::to_string(state.selected_index) + "; ";
  }
  constexpr std::array<std::string_view, 4> kCaptions = {core::kWindowCaption, core::kPointPresent,
                                                         core::kOutOfRange, core::kNotWholeNumber};
  if (std::find(kCaptions.begin(), kCaptions.end(), std::string_view(state.caption)) ==
      kCaptions.end()) {
    out += "Caption is " + Quoted(state.caption) + "; ";
  }
  constexpr std::array<std::string_view, 5> kSigns = {"", "+", "-", core::kTimesSign,
                                                      core::kDivideSign};
  if (std::find(kSigns.begin(), kSigns.end(), std::string_view(state.sign)) == kSigns.end()) {
    out += "编辑框4 is " + Quoted(state.sign) + "; ";
  }
  CheckNumberText(out, "编辑框1", state.display);
  CheckNumberText(out, "编辑框2", state.first_operand);

  std::size_t current = kBases.size();
  int disabled_base_keys = 0;
  for (std::size_t b = 0; b < kBases.size(); ++b) {
    if (IsDisabled(state, core::BaseKey(kBases[b].base))) {
      current = b;
      ++disabled_base_keys;
    }
  }
  // Zero or several disabled base keys name no single base, and with zero current is still 4, past
  // the end of KeyTables(). The rules below all need the base, so the findings so far are
  // returned.
  if (disabled_base_keys != 1) {
    out += std::to_string(disabled_base_keys) + " base keys are disabled; ";
    return out;
  }
  // The exclusive or leaves a bit set where the state and the table disagree, in either direction.
  // With no such bit the loop ends before its first round.
  const std::bitset<core::kControlCount> wrong = state.disabled ^ KeyTables()[current];
  for (std::size_t i = 0; wrong.any() && i < core::kControlCount; ++i) {
    if (wrong[i]) {
      // Names the state found, which is the opposite of what the table asks for.
      out += std::string(core::ControlNameBytes(static_cast<Control>(i))) + " is " +
             (state.disabled[i] ? "disabled" : "enabled") + " in base " +
             std::string(kBases[current].text) + "; ";
    }
  }
  if (OutsideTheWord(kBases[current].base, state.display)) {
    out += "编辑框1 " + Quoted(state.display) + " passes 32 bits in base " +
           std::string(kBases[current].text) + "; ";
  }
  if (!base_text_typed && state.base_text != kBases[current].text) {
    out += "编辑框3 is " + Quoted(state.base_text) + " while " +
           std::string(core::ControlNameBytes(core::BaseKey(kBases[current].base))) +
           " is disabled; ";
  }
  return out;
}

}  // namespace quorvix::testing
