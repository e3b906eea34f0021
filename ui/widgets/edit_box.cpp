// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/edit_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/widgets/gbk_codec.h"
#include "ui/widgets/store_accessibility.h"

namespace quorvix::ui {
namespace {

// An edit box as text on the accessibility bus: readable, selectable and, only
// while the box is not read-only, editable; the store only readable. The
// box's flags are asked each time, so the interface fits the box whenever it
// was made (Qt may make it before SetUp, for an event of the construction).
class EditBoxAccessible final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
 public:
  explicit EditBoxAccessible(EditBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (box().IsStore() && !ClosedStoreOffers(type)) return nullptr;
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
      return box().isReadOnly() ? nullptr : static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box().isReadOnly();
    state.editable = !box().isReadOnly();
    state.selectableText = true;
    return box().IsStore() ? ClosedStoreState(state) : state;
  }

  QRect rect() const override {
    return box().IsStore() ? ClosedStoreRect() : QAccessibleWidget::rect();
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return box().text();
    return QAccessibleWidget::text(kind);
  }

  // QAccessibleTextInterface
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !box().hasSelectedText()) return;
    *start = box().selectionStart();
    *end = box().selectionEnd();
  }
  int selectionCount() const override { return box().hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) box().deselect();
  }
  // A client moves neither the selection nor the caret of the store.
  void setSelection(int index, int start, int end) override {
    if (index == 0 && !box().IsStore()) box().setSelection(start, end - start);
  }
  int cursorPosition() const override { return box().cursorPosition(); }
  void setCursorPosition(int position) override {
    if (!box().IsStore()) box().setCursorPosition(position);
  }
  QString text(int start, int end) const override { return box().text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(box().text().size()); }
  QRect characterRect(int offset) const override {
    if (box().IsStore()) return ClosedStoreRect();
    QRect rect = box().CharacterRect(offset);
    rect.moveTopLeft(box().mapToGlobal(rect.topLeft()));
    return rect;
  }
  int offsetAtPoint(const QPoint& point) const override {
    if (box().IsStore()) return -1;
    const QPoint local = box().mapFromGlobal(point);
    for (int offset = 0; offset < characterCount(); ++offset) {
      if (box().CharacterRect(offset).contains(local)) return offset;
    }
    return -1;
  }
  // Moving the cursor to the end of the range scrolls it into view.
  void scrollToSubstring(int, int end) override { setCursorPosition(end); }
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  // QAccessibleEditableTextInterface, for a box the user may type into.
  void deleteText(int start, int end) override { replaceText(start, end, QString()); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    if (box().isReadOnly() || box().IsStore()) return;
    box().setText(box().text().replace(start, end - start, text));
  }

 private:
  EditBox& box() const { return *static_cast<EditBox*>(widget()); }
};

// nullptr leaves every other object to Qt.
QAccessibleInterface* AccessibleEditBox(const QString&, QObject* object) {
  auto* box = dynamic_cast<EditBox*>(object);
  return box != nullptr ? new EditBoxAccessible(box) : nullptr;
}

}  // namespace

void EditBox::InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&AccessibleEditBox);
    return true;
  }();
  (void)installed;
}

void EditBox::SetUp(const LayoutRecord& record) {
  store_ = ui::IsStore(record);  // first: the changes below tell the accessibility bus
  const EditBoxSettings& settings = record.edit_box;
  setAlignment((settings.right_aligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  setReadOnly(settings.read_only);
  setFrame(settings.sunken_frame);
  // The program's texts are kept whole: no cut at Qt's default 32767.
  setMaxLength(std::numeric_limits<int>::max());
  if (record.control == core::Control::编辑框4) ShowWholeText();
  if (record.control == core::Control::编辑框1) ShrinkWideText();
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

// A line of "吴" reaches as high and as low as the higher and the lower of two
// fonts: the box's own and, when that has no Chinese characters, the one that
// draws them in it. The fonts' metrics give the line's height without laying
// the character out, which would look it up in the fallback fonts, open an
// engine of each it tries and shape it.
int EditBox::HeightFor(int height) const {
  constexpr char32_t kWu = U'\u5434';  // 吴
  const QFontMetricsF own(font());
  qreal ascent = own.ascent();
  qreal descent = own.descent();
  if (!QRawFont::fromFont(font()).supportsCharacter(kWu)) {
    const QRawFont chinese = QRawFont::fromFont(font(), QFontDatabase::SimplifiedChinese);
    if (chinese.isValid()) {
      ascent = std::max(ascent, chinese.ascent());
      descent = std::max(descent, chinese.descent());
    }
  }
  const int cell = static_cast<int>(std::ceil(ascent + descent));
  const int edge = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  return std::max(height, cell + 2 * edge);
}

QRect EditBox::CharacterRect(int offset) const {
  const QString shown = displayText();
  if (offset < 0 || offset >= shown.size()) return {};
  const QFontMetrics metrics = fontMetrics();
  // The text starts where the caret is drawn, less the text before the caret;
  // a box that shows its whole text draws it from its left edge.
  const int start = whole_text_ ? 0
                                : cursorRect().center().x() -
                                      metrics.horizontalAdvance(shown.left(cursorPosition()));
  return {start + metrics.horizontalAdvance(shown.left(offset)), 0,
          metrics.horizontalAdvance(shown.mid(offset, 1)), height()};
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

void EditBox::ShrinkWideText() {
  shrink_wide_text_ = true;
  full_font_ = font();
  connect(this, &QLineEdit::textChanged, this, &EditBox::FitFontToText);
  FitFontToText();
}

void EditBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (!shrink_wide_text_ || fitting_) return;
  if (event->type() == QEvent::FontChange) full_font_ = font();
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    FitFontToText();
  }
}

void EditBox::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  FitFontToText();
}

int EditBox::TextRoom() const {
  // As QLineEdit lays its text out: the contents rectangle less the text
  // margins, less its own 2 pixels on each side and 1 for the cursor.
  constexpr int kLineEditMargin = 2;
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                             .marginsRemoved(textMargins());
  return contents.width() - 2 * kLineEditMargin - 1;
}

// Plain steps of one pixel: a dozen sizes at most, measured only for a text
// that does not fit at the full size, so that short texts (and the start)
// measure one size, the one already in use.
void EditBox::FitFontToText() {
  if (!shrink_wide_text_ || full_font_.pixelSize() <= 0) return;
  const int room = TextRoom();
  const auto fits = [this, room](int pixel_size, const QString& text) {
    QFont sized = full_font_;
    sized.setPixelSize(pixel_size);
    return std::ceil(QFontMetricsF(sized, this).horizontalAdvance(text)) <= room;
  };
  int size = full_font_.pixelSize();
  if (!fits(size, text())) {
    const QString zeros(32, QLatin1Char('0'));
    const QString ones(32, QLatin1Char('1'));
    int smallest = size;
    while (smallest > 1 && !(fits(smallest, zeros) && fits(smallest, ones))) --smallest;
    while (size > smallest && !fits(size, text())) --size;
  }
  QFont shown = full_font_;
  shown.setPixelSize(size);
  if (shown == font()) return;
  fitting_ = true;
  setFont(shown);
  fitting_ = false;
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
