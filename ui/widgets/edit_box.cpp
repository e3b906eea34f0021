// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/edit_box.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <limits>

#include "ui/widgets/gbk_codec.h"

namespace quorvix::ui {

void EditBox::SetUp(const LayoutRecord& record) {
  const EditBoxSettings& settings = record.edit_box;
  setAlignment((settings.right_aligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  setReadOnly(settings.read_only);
  setFrame(settings.sunken_frame);
  // The program's texts are kept whole: no cut at Qt's default 32767.
  setMaxLength(std::numeric_limits<int>::max());
  if (record.control == core::Control::编辑框4) ShowWholeText();
  QPalette palette = this->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, Qt::white);
    palette.setColor(group, QPalette::Text, Qt::black);
  }
  setPalette(palette);
  KeepSelectionColours();
  ShowSelection(false);
  setText(FromUtf8(record.caption));
  setCursorPosition(0);
}

int EditBox::HeightFor(int height) const {
  const int cell = QFontMetrics(font()).size(Qt::TextSingleLine, QStringLiteral("吴")).height();
  const int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  return std::max(height, cell + 2 * edge);
}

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

void EditBox::paintEvent(QPaintEvent* event) {
  if (whole_text_) {
    PaintWholeText();
  } else {
    QLineEdit::paintEvent(event);
  }
  if (!isReadOnly() || !hasFocus()) return;
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::Text));
  const int x = whole_text_ ? std::min(width() - 1, fontMetrics().horizontalAdvance(text()))
                            : cursorRect().center().x();
  const QRect caret = cursorRect();
  painter.drawLine(x, caret.top(), x, caret.bottom());
}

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
  const QRect line(0, 0, std::min(width(), fontMetrics().horizontalAdvance(shown)), height());
  const bool selected = hasSelectedText() && hasFocus();
  if (selected) painter.fillRect(line, palette().color(QPalette::Highlight));
  painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter.drawText(rect(), (alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, shown);
}

}  // namespace quorvix::ui
