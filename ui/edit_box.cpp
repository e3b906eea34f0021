// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/edit_box.h"

#include <QPainter>
#include <algorithm>

namespace quorvix::ui {

// Hiding only paints the selection in the ordinary base and text colours; the text stays selected.
// KeepSelectionColours must have run before the first hiding, which overwrites the palette entries
// it reads.
void EditBox::ShowSelection(bool shown) {
  QPalette palette = this->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Highlight,
                     shown ? selection_[0] : palette.color(group, QPalette::Base));
    palette.setColor(group, QPalette::HighlightedText,
                     shown ? selection_[1] : palette.color(group, QPalette::Text));
  }
  setPalette(palette);
}

void EditBox::KeepSelectionColours() {
  selection_ = {palette().color(QPalette::Active, QPalette::Highlight),
                palette().color(QPalette::Active, QPalette::HighlightedText)};
}

// PaintWholeText's painter is gone when it returns, as Qt allows one active painter per widget;
// only then does the caret's painter open.
void EditBox::paintEvent(QPaintEvent* event) {
  if (whole_text_) {
    PaintWholeText();
  } else {
    QLineEdit::paintEvent(event);
  }
  if (!isReadOnly() || !hasFocus()) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  // The caret follows the text but stays inside the box: with a width of 10, an advance of 7 gives
  // x = 7 and an advance of 12 gives 9, the last column.
  const int x = whole_text_ ? std::min(width() - 1, fontMetrics().horizontalAdvance(text()))
                            : cursorRect().center().x();
  const QRect caret = cursorRect();
  painter.drawLine(x, caret.top(), x, caret.bottom());
}

// The colours come back first, because QLineEdit may select the whole text when the focus arrives
// by Tab.
void EditBox::focusInEvent(QFocusEvent* event) {
  ShowSelection(true);
  QLineEdit::focusInEvent(event);
}

void EditBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  ShowSelection(false);
}

void EditBox::PaintWholeText() {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  const QString shown = displayText();
  // The highlight starts at the left edge and covers the whole text, even if only part is
  // selected.
  const QRect line(0, 0, std::min(width(), fontMetrics().horizontalAdvance(shown)), height());
  const bool selected = hasSelectedText() && hasFocus();
  if (selected) painter.fillRect(line, palette().color(QPalette::Highlight));
  painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter.drawText(rect(), (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, shown);
}

}  // namespace quorvix::ui
