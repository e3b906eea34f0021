// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An edit box that draws its caret while it has the focus, read-only or not,
// as the platform's boxes do (Qt draws none in a read-only box), so that Tab
// shows where the focus went; a selection shows only while it has the focus.
#pragma once

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QRect>
#include <array>

#include "ui/tables/layout_table.h"

namespace quorvix::ui {

class EditBox final : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

  // Takes the settings and the initial text of the box's layout record:
  // alignment, read-only, frame, black on white, the selection hidden, the
  // caret at 0, and no length limit below what the program may write.
  void SetUp(const LayoutRecord& record);
  // Whether the box is the store 编辑框3, by its record in SetUp.
  bool IsStore() const { return store_; }
  // The height of the box for the layout's height: a box lower than its
  // font's cell ("吴") plus twice the edge thickness gets exactly that.
  int HeightFor(int height) const;

  // For a box one sign wide (编辑框4): the text is drawn from the box's left
  // edge, never scrolled. Qt's inner margins and its scrolling to keep the
  // cursor in view would cut the sign in half.
  void ShowWholeText() { whole_text_ = true; }

  // For the display (编辑框1): a text wider than the box is drawn in a smaller
  // font, down to the size at which 32 binary digits fit (a longer text
  // scrolls at that size); a text that fits keeps the box's own font. The
  // text, and so its accessible text and what is copied, and the box's
  // geometry stay as they are.
  void ShrinkWideText();

  // The rectangle of the character at offset in the text, in the box's
  // coordinates; an empty rectangle for an offset outside the text.
  QRect CharacterRect(int offset) const;

  // On the accessibility bus a read-only box is read-only text: no editable
  // state and no editable-text interface (Qt's own line edit reports both
  // for every box); a box the user types into stays editable text. The store
  // is a read-only, invisible object (ui/widgets/store_accessibility.h),
  // whatever its own flags. Installed once for the application.
  static void InstallAccessibility();

  // Hides or shows the selection by its colours, in every colour group.
  void ShowSelection(bool shown);
  // Takes the selection colours of the current palette as the ones shown.
  void KeepSelectionColours();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PaintWholeText();
  // The width the box gives its text before it scrolls it.
  int TextRoom() const;
  void FitFontToText();

  bool whole_text_ = false;
  bool shrink_wide_text_ = false;
  bool fitting_ = false;  // the font change is FitFontToText's own
  QFont full_font_;
  bool store_ = false;
  std::array<QColor, 2> selection_;  // highlight and highlighted text
};

}  // namespace quorvix::ui
