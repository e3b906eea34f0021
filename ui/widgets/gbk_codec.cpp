// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/gbk_codec.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace quorvix::ui {
namespace {

// Below 0x80 GBK is ASCII, both ways. Texts made of such bytes alone (every
// text the window shows at start, most displays) need no codec: opening Qt's
// GBK codec loads the conversion library and its tables, about a megabyte
// resident, which then waits for the first text that needs it.
bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

bool IsAscii(const QString& unicode) {
  return std::all_of(unicode.begin(), unicode.end(),
                     [](QChar character) { return character.unicode() < 0x80; });
}

}  // namespace

QString FromGbk(std::string_view gbk) {
  const QByteArrayView bytes(gbk.data(), static_cast<qsizetype>(gbk.size()));
  if (IsAscii(gbk)) return QString::fromLatin1(bytes);
  // A fresh decoder per call: no state carries over from an earlier text.
  QStringDecoder decoder("GBK");
  return decoder.decode(bytes);
}

text::Text ToGbk(const QString& unicode) {
  QByteArray bytes;
  if (IsAscii(unicode)) {
    bytes = unicode.toLatin1();
  } else {
    QStringEncoder encoder("GBK");
    bytes = encoder.encode(unicode);
  }
  return text::Text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace quorvix::ui
