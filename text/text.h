// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Values and texts: the conversions between numbers and texts and the
// byte-wise text operations the core stands on; no toolkit. A text is a string
// of GBK bytes: lengths and positions count bytes, positions start at 1, and
// the absent text and the empty text are one value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "text/allocator.h"

namespace quorvix::text {

// A GBK byte string whose storage comes from the text allocator, so that an
// allocation failure reaches the fatal report with the byte count asked for.
using Text = std::basic_string<char, std::char_traits<char>, Allocator<char>>;

// Number to text. Integers give their decimal digits with "-" for negatives;
// a double gives at most 13 significant digits ("1e+013", "0.3", "1.#INF");
// a text gives a copy.
Text ToText(int32_t value);
Text ToText(int64_t value);
Text ToText(double value);
Text ToText(std::string_view text);

// Full-width GBK digits, letters, signs and spaces become their ASCII forms;
// a lead byte at the very end is dropped.
Text ToHalfWidth(std::string_view text);

// Leading white space, an optional sign and decimal digits, wrapping modulo
// 2^32; anything else ends the digits. No digits give 0.
int32_t ToInteger(std::string_view text);

// The longest decimal prefix (exponent marks e, E, d, D) read as the nearest
// double, independent of the locale; no such prefix gives 0.
double ToNumber(std::string_view text);

// Toward zero to 64 bits; NaN, the infinities and out-of-range values give -2^63.
int64_t Truncate(double value);

// The low 32 bits of a 64-bit integer, read as signed (two's complement).
constexpr int32_t Low32(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

// floor() after snapping a fraction beyond 0.999999999999 away from zero;
// the low 32 bits of the truncated result.
int32_t FloorToInteger(double value);

// fmod(a, b). A zero or NaN divisor is fatal ("不能求余数于零").
double Remainder(double a, double b);

// pow(a, b).
double Power(double a, double b);

int32_t TextLength(std::string_view text);
// n <= 0 gives the empty text; the slices count bytes and may split a character.
Text LeftText(std::string_view text, int32_t n);
Text RightText(std::string_view text, int32_t n);
// Bytes from position start (1-based) on, at most n of them; start outside the
// text gives the empty text.
Text MidText(std::string_view text, int32_t start, int32_t n);

// 1-based byte position of the first match, -1 when absent. A match never
// starts on a trail byte; ignore_case folds ASCII letters only. An empty
// sought text is found at 1 in any non-empty text.
int32_t FindText(std::string_view text, std::string_view sought, bool ignore_case = false);

// The first byte as a signed 8-bit value; the empty text gives 0.
int32_t CharCode(std::string_view text);
// The one-byte text of the low 8 bits of code; 0 gives the empty text.
Text CharFromCode(int32_t code);

Text JoinTexts(std::initializer_list<std::string_view> parts);

// Byte-wise comparison of unsigned bytes: -1, 0 or 1.
int CompareTexts(std::string_view a, std::string_view b);

}  // namespace quorvix::text
