// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversion at the window's boundary between GBK bytes and Unicode.
#include "ui/widgets/gbk_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvix::ui {
namespace {

struct Case {
  const char* name;
  std::string gbk;
  const char* utf8;
};

std::string Hex(std::string_view bytes) {
  std::string hex;
  for (const unsigned char byte : bytes) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
    hex += ' ';
  }
  return hex;
}

TEST(GbkCodecTest, RoundTripsTheTextsOfTheWindow) {
  const Case cases[] = {
      {"ascii digits and signs", "-1.5e+013#", "-1.5e+013#"},
      {"times sign", "\xA1\xC1", "×"},
      {"divide sign", "\xA1\xC2", "÷"},
      {"point present", "\xB4\xE6\xD4\xDA\xD0\xA1\xCA\xFD\xB5\xE3", "存在小数点"},
      {"error caption", "\xB4\xED\xCE\xF3", "错误"},
      {"mixed", "12\xA1\xC1\x33", "12×3"},
      {"full-width digit", "\xA3\xB1", "１"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString unicode = FromGbk(c.gbk);
    EXPECT_EQ(unicode.toStdString(), c.utf8);
    const text::Text back = ToGbk(QString::fromUtf8(c.utf8));
    EXPECT_EQ(Hex(back), Hex(c.gbk));
  }
}

TEST(GbkCodecTest, CodePage936ExtrasAndUndefinedSequences) {
  // 0x80 is the euro sign of code page 936, both ways.
  EXPECT_EQ(FromGbk("1\x80\x32"), QStringLiteral("1\u20AC2"));
  EXPECT_EQ(ToGbk(QStringLiteral("1\u20AC2")), "1\x80\x32");
  // A lead byte followed by a byte that cannot trail it is one U+FFFD; a lead
  // byte at the very end has nothing to decode.
  EXPECT_EQ(FromGbk("a\x81 b"), QStringLiteral("a\uFFFD b"));
  EXPECT_EQ(FromGbk("a\x81"), QStringLiteral("a"));
  // A character GBK cannot hold becomes one "?".
  EXPECT_EQ(ToGbk(QStringLiteral("1\u0E012")), "1?2");
  EXPECT_EQ(ToGbk(QString::fromUtf8("1\xF0\x9F\x98\x80\x32")), "1?2");
}

// ASCII texts convert without the codec; one two-byte character in the text
// sends the whole of it through the codec. Both ways give the same result for
// every byte below 0x80, NUL and the control characters included.
TEST(GbkCodecTest, AsciiTextsConvertAsTheCodecConvertsThem) {
  std::string every_ascii_byte;
  for (int byte = 0; byte < 0x80; ++byte) every_ascii_byte += static_cast<char>(byte);
  const std::string texts[] = {every_ascii_byte, "0", "-1.#IND", "Quorvix", " 12.5e+013 ", ""};
  const std::string times_sign = "\xA1\xC1";
  for (const std::string& ascii : texts) {
    SCOPED_TRACE(Hex(ascii));
    const QString direct = FromGbk(ascii);
    const QString through_codec = FromGbk(ascii + times_sign);
    EXPECT_EQ(direct.size(), static_cast<qsizetype>(ascii.size()));
    EXPECT_EQ(direct + QStringLiteral("×"), through_codec);
    const QString unicode = QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
    EXPECT_EQ(Hex(ToGbk(unicode)), Hex(ascii));
    EXPECT_EQ(Hex(ToGbk(unicode + QStringLiteral("×"))), Hex(ascii + times_sign));
  }
  // Latin-1 is not ASCII: those characters take the codec's way too.
  EXPECT_EQ(ToGbk(QStringLiteral("\u00E9")), "\xA8\xA6");
  EXPECT_EQ(FromGbk("\xA8\xA6"), QStringLiteral("\u00E9"));
}

}  // namespace
}  // namespace quorvix::ui
