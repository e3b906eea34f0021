// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's text boundary: the program keeps GBK bytes, the widgets hold
// Unicode. ASCII texts convert directly; any other goes through Qt's GBK
// codec, which is opened only when such a text first comes.
#pragma once

#include <QString>
#include <string_view>

#include "text/text.h"

namespace quorvix::ui {

// GBK bytes (code page 936, 0x80 is the euro sign) to Unicode. A lead byte
// followed by a byte that cannot trail it becomes U+FFFD; a lead byte at the
// very end, with no trail byte, is dropped.
QString FromGbk(std::string_view gbk);

// UTF-8 text of the program's own (control names, captions) to Unicode. It
// takes UTF-8 only: the GBK bytes of the core are a std::string_view and
// go through FromGbk.
inline QString FromUtf8(std::u8string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Unicode to GBK bytes. A character GBK cannot hold becomes "?".
text::Text ToGbk(const QString& unicode);

}  // namespace quorvix::ui
