// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/radix.h"

#include <array>
#include <charconv>
#include <vector>

#include "text/allocator.h"

namespace quorvix::core {
namespace {

using text::Text;

constexpr std::array<std::string_view, 6> kHexLetters = {"A", "B", "C", "D", "E", "F"};
constexpr std::string_view kHexAlphabet = "0123456789ABCDEF";

// The letter for a hexadecimal digit from 10 to 15, by its 1-based position in
// the letter list.
std::string_view HexLetter(int64_t position) {
  return kHexLetters[static_cast<std::size_t>(position - 1)];
}

// Joins a list of digit texts from its last element to its first and strips
// the leading zeros that a short value leaves in front.
Text JoinBackwards(const std::vector<Text, text::Allocator<Text>>& digits) {
  Text joined;
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) joined += *digit;
  if (text::CompareTexts(text::LeftText(joined, 1), "0") == 0) return StripLeadingZeros(joined);
  return joined;
}

// The digits of a two's-complement bit pattern in base 2, 8 or 16, upper-case,
// exact for every 64-bit pattern.
Text PatternDigits(uint64_t pattern, int base) {
  std::array<char, 64> buffer{};  // room for all 64 bits in base 2
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), pattern, base);
  Text digits(buffer.data(), written.ptr);
  for (char& digit : digits) {
    if (digit >= 'a' && digit <= 'f') digit = static_cast<char>(digit - 'a' + 'A');
  }
  return digits;
}

// A negative value is written as its two's complement: 32 bits when it fits
// in them, 64 bits otherwise.
Text NegativeDigits(int64_t value, int base) {
  if (value >= INT32_MIN) return PatternDigits(static_cast<uint32_t>(value), base);
  return PatternDigits(static_cast<uint64_t>(value), base);
}

// Sums the digits of a binary or octal text by their face value; any other
// character counts 0 in its position.
int32_t PositionalSum(std::string_view digits, double radix) {
  int32_t acc = 0;
  const int32_t length = text::TextLength(digits);
  for (int32_t i = 1; i <= length; ++i) {
    const double digit = text::ToNumber(text::MidText(digits, i, 1));
    acc = text::Low32(text::Truncate(acc + digit * text::Power(radix, length - i)));
  }
  return acc;
}

}  // namespace

Text DecimalToBinary(int32_t value) {
  if (value < 0) return NegativeDigits(value, 2);
  Text work;  // least significant digit first
  while (value > 0) {
    work += text::Remainder(value, 2) == 0 ? '0' : '1';
    value = text::Low32(text::Truncate(value / 2.0));
  }
  return Text(work.rbegin(), work.rend());
}

Text DecimalToOctal(int64_t value) {
  if (value < 0) return NegativeDigits(value, 8);
  std::vector<int64_t, text::Allocator<int64_t>> digits;
  while (true) {
    digits.push_back(text::Truncate(text::Remainder(static_cast<double>(value), 8)));
    value = text::Truncate(static_cast<double>(value) / 8);
    if (value < 8) {
      digits.push_back(text::FloorToInteger(static_cast<double>(value)));
      break;
    }
  }
  std::vector<Text, text::Allocator<Text>> texts;
  for (int64_t digit : digits) texts.push_back(text::ToText(digit));
  return JoinBackwards(texts);
}

Text DecimalToHex(int64_t value) {
  if (value < 0) return NegativeDigits(value, 16);
  std::vector<Text, text::Allocator<Text>> digits;
  while (true) {
    const double digit = text::Remainder(static_cast<double>(value), 16);
    if (digit < 10) {
      digits.push_back(text::ToText(digit));
    } else {
      digits.push_back(Text(HexLetter(text::Truncate(digit - 9))));
    }
    value = text::Truncate(static_cast<double>(value) / 16);
    if (value < 16) {
      if (value < 10) {
        digits.push_back(text::ToText(text::FloorToInteger(static_cast<double>(value))));
      } else {
        digits.push_back(Text(HexLetter(value - 9)));
      }
      break;
    }
  }
  return JoinBackwards(digits);
}

int32_t BinaryToDecimal(std::string_view digits) { return PositionalSum(digits, 2); }

int32_t OctalToDecimal(std::string_view digits) { return PositionalSum(digits, 8); }

int32_t HexToDecimal(std::string_view digits) {
  int64_t acc = 0;
  const int32_t length = text::TextLength(digits);
  for (int32_t i = 1; i <= length; ++i) {
    const int32_t position = text::FindText(kHexAlphabet, text::MidText(digits, i, 1), true);
    acc = text::Truncate((position - 1) * text::Power(16, length - i) + static_cast<double>(acc));
  }
  return text::Low32(acc);
}

Text StripLeadingZeros(std::string_view digits) {
  const int32_t length = text::TextLength(digits);
  int32_t first = 1;
  while (first <= length && text::CompareTexts(text::MidText(digits, first, 1), "0") == 0) ++first;
  return text::RightText(digits, length - first + 1);
}

}  // namespace quorvix::core
