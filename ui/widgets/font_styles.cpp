// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/font_styles.h"

#include <QFont>
#include <QWidget>

namespace quorvix::ui {

void ApplyFontStyle(QWidget& widget, FontStyle style) {
  struct Style {
    int pixel_size;
    QFont::Weight weight;
  };
  Style wanted{};
  switch (style) {
    case FontStyle::kDefault:
      // Leaves before setFont, so the widget goes on with the font it already has.
      return;
    case FontStyle::kKeypad:
      wanted = {19, QFont::Normal};
      break;
    case FontStyle::kLetter:
      wanted = {24, QFont::Bold};
      break;
    case FontStyle::kBaseKey:
      wanted = {21, QFont::Bold};
      break;
  }
  // The widget's current font is the base, so its family carries over and only what is set below
  // changes: an italic widget given kLetter ends upright, at 24 px bold.
  QFont font = widget.font();
  font.setPixelSize(wanted.pixel_size);
  font.setWeight(wanted.weight);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  font.setStyleStrategy(QFont::PreferQuality);
  widget.setFont(font);
}

}  // namespace quorvix::ui
