// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Internal to the text library: reading a GBK text one character at a time in
// its half-width form, the pre-pass of the text-to-number conversions.
#pragma once

#include <cstddef>
#include <string_view>

namespace quorvix::text::internal {

// The ASCII byte a two-byte GBK character stands for, or 0 when it stands for
// none: the ideographic space, "～", "☆", "★" and the full-width forms A3 A1
// to A3 FE.
constexpr unsigned char HalfWidthOf(unsigned char lead, unsigned char trail) {
  if (lead == 0xA3) {
    return trail >= 0xA1 && trail <= 0xFE ? static_cast<unsigned char>(trail - 0x80) : 0;
  }
  if (lead != 0xA1) return 0;
  switch (trail) {
    case 0xA1:
      return ' ';
    case 0xAB:
      return '~';
    case 0xEE:
    case 0xEF:
      return '*';
    default:
      return 0;
  }
}

// Walks a text character by character as if ToHalfWidth had been applied
// first, without building the half-width text.
class HalfWidthReader {
 public:
  // Stands for a two-byte character that has no half-width form; it is no
  // digit, sign, point, space or exponent mark.
  static constexpr unsigned char kWide = 0x80;

  explicit HalfWidthReader(std::string_view text) : text_(text) { Decode(); }

  // The current character: an ASCII byte, kWide, or 0 at the end of the text
  // (a lead byte that is the last byte of the text is the end too).
  unsigned char current() const { return current_; }
  void Advance() {
    position_ += length_;
    Decode();
  }

 private:
  void Decode() {
    if (position_ >= text_.size()) {
      current_ = 0;
      length_ = 0;
      return;
    }
    const auto lead = static_cast<unsigned char>(text_[position_]);
    if (lead < 0x80) {
      current_ = lead;
      length_ = 1;
    } else if (position_ + 1 == text_.size()) {
      current_ = 0;
      length_ = 1;
    } else {
      const unsigned char half =
          HalfWidthOf(lead, static_cast<unsigned char>(text_[position_ + 1]));
      current_ = half != 0 ? half : kWide;
      length_ = 2;
    }
  }

  std::string_view text_;
  std::size_t position_ = 0;
  std::size_t length_ = 0;
  unsigned char current_ = 0;
};

// White space of the C locale: space and tab to carriage return.
constexpr bool IsCSpace(unsigned char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }
constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace quorvix::text::internal
