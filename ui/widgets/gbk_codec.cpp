// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/gbk_codec.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

namespace quorvix::ui {

QString FromGbk(std::string_view gbk) {
  // A fresh decoder per call: no state carries over from an earlier text.
  QStringDecoder decoder("GBK");
  return decoder.decode(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
}

text::Text ToGbk(const QString& unicode) {
  QStringEncoder encoder("GBK");
  const QByteArray bytes = encoder.encode(unicode);
  return text::Text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace quorvix::ui
