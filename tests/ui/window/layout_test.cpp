// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built main window against the layout table, record by record, and the
// window's own settings.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/qt/window_test_support.h"
#include "ui/tables/layout_table.h"
#include "ui/window/main_window.h"

namespace quorvix::ui {
namespace {

using core::Control;
using testing::Find;
using testing::NameOf;
using testing::Utf8;

// Gives the class name that EveryRecordIsBuiltAsTheTableSays hands to inherits(). For a page
// container the name is QWidget, which every widget inherits, so that test also compares the exact
// class name for this kind. The timer has a case to keep the switch complete; its record leaves
// the loop before a widget class is asked for.
const char* ClassOf(Kind kind) {
  switch (kind) {
    case Kind::kPushButton:
      return "QPushButton";
    case Kind::kEditBox:
      return "QLineEdit";
    case Kind::kComboBox:
      return "QComboBox";
    case Kind::kGroupBox:
      return "QGroupBox";
    case Kind::kPageContainer:
      return "QWidget";
    case Kind::kTimer:
      return "QTimer";
  }
  // Reached for a value outside the enumerators. No class has an empty name, so inherits() answers
  // false and the test reports the record.
  return "";
}

// What a FontStyle must look like on the built widget. The weight counts only when pixel_size is
// not 0; with 0 the whole font is compared with the application's font for that widget.
struct ExpectedFont {
  int pixel_size;  // 0: the default font
  int weight;
};

// The sizes and weights are written here by hand, not read from the code that sets the fonts, so a
// changed font in the window shows as a difference. kDefault leaves the switch and ends in {0, 0}.
ExpectedFont FontOf(FontStyle style) {
  switch (style) {
    case FontStyle::kKeypad:
      return {19, QFont::Normal};
    case FontStyle::kLetter:
      return {24, QFont::Bold};
    case FontStyle::kBaseKey:
      return {21, QFont::Bold};
    case FontStyle::kDefault:
      break;
  }
  return {0, 0};
}

// A low edit box grows to the cell height of "吴" plus twice the frame; the
// top stays.
int ExpectedHeight(const LayoutRecord& record, const QWidget& widget) {
  // Every other kind keeps the height of its record to the pixel.
  if (record.kind != Kind::kEditBox) return record.rect.height;
  // The widget's own font and style are measured, so the expected height follows the platform the
  // test runs on. With a cell of 18 and a frame of 2, a record 16 high gives max(16, 18 + 4) = 22,
  // while one 40 high stays at 40.
  const int cell =
      QFontMetrics(widget.font()).size(Qt::TextSingleLine, QStringLiteral("吴")).height();
  const int frame = widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &widget);
  return std::max(record.rect.height, cell + 2 * frame);
}

// The two controls that hold state out of sight. They sit one level deeper than their record says,
// in a pane between them and the window, so tests that look at direct parents, Tab stops or
// visibility must tell them apart.
bool IsStore(Control control) { return control == Control::编辑框3 || control == Control::组合框1; }

// The layout written out once more by hand, so that a slip in the table the
// window is built from shows: parent, page, left, top, width, height.
constexpr std::optional<Control> kMainWindow = std::nullopt;
// One row of the hand-written layout. The rows of kWrittenOut must stand in the table's order,
// because they are compared index by index; a new or moved record needs the same change here.
struct WrittenOut {
  Control control;
  // No value means the main window itself is the parent.
  std::optional<Control> parent;
  // The page of 选择夹1 that holds the control, or -1 for a control that is on no page.
  int32_t page;
  // Relative to the named parent, not to the window: 八进制 at 118, 104 in 选择夹1, which itself starts
  // at 0, 62, lies at 118, 166 in the window.
  Rect rect;
};
// clang-format off
constexpr WrittenOut kWrittenOut[] = {
    {Control::八进制, Control::选择夹1, 1, {118, 104, 96, 40}},
    {Control::编辑框4, Control::分组框1, -1, {225, 9, 10, 16}},
    {Control::编辑框3, kMainWindow, -1, {272, 88, 56, 24}},
    {Control::时钟1, kMainWindow, -1, {272, 48, 32, 32}},
    {Control::编辑框2, Control::分组框1, -1, {6, 8, 217, 16}},
    {Control::编辑框1, Control::分组框1, -1, {4, 24, 230, 40}},
    {Control::分组框1, kMainWindow, -1, {0, -3, 238, 66}},
    {Control::十六进制, Control::选择夹1, 1, {118, 144, 96, 40}},
    {Control::十进制, Control::选择夹1, 1, {20, 144, 96, 40}},
    {Control::二进制, Control::选择夹1, 1, {20, 104, 96, 40}},
    {Control::字母C, Control::选择夹1, 1, {150, 56, 64, 48}},
    {Control::字母B, Control::选择夹1, 1, {85, 56, 64, 48}},
    {Control::字母A, Control::选择夹1, 1, {20, 56, 64, 48}},
    {Control::字母F, Control::选择夹1, 1, {150, 8, 64, 48}},
    {Control::字母E, Control::选择夹1, 1, {85, 8, 64, 48}},
    {Control::字母D, Control::选择夹1, 1, {20, 8, 64, 48}},
    {Control::组合框1, kMainWindow, -1, {272, 16, 40, 20}},
    {Control::按钮22, Control::选择夹1, 1, {218, 8, 18, 176}},
    {Control::按钮21, Control::选择夹1, 1, {0, 8, 18, 176}},
    {Control::按钮20, Control::选择夹1, 0, {220, 8, 18, 176}},
    {Control::按钮19, Control::选择夹1, 0, {0, 8, 18, 176}},
    {Control::退格, Control::选择夹1, 0, {20, 8, 48, 32}},
    {Control::清空, Control::选择夹1, 0, {72, 8, 48, 32}},
    {Control::等号, Control::选择夹1, 0, {124, 8, 92, 32}},
    {Control::除号, Control::选择夹1, 0, {176, 44, 40, 32}},
    {Control::乘号, Control::选择夹1, 0, {176, 80, 40, 32}},
    {Control::减号, Control::选择夹1, 0, {176, 116, 40, 32}},
    {Control::加号, Control::选择夹1, 0, {176, 152, 40, 32}},
    {Control::小数点, Control::选择夹1, 0, {124, 152, 48, 32}},
    {Control::数字0, Control::选择夹1, 0, {20, 152, 100, 32}},
    {Control::数字9, Control::选择夹1, 0, {124, 44, 48, 32}},
    {Control::数字8, Control::选择夹1, 0, {72, 44, 48, 32}},
    {Control::数字7, Control::选择夹1, 0, {20, 44, 48, 32}},
    {Control::数字6, Control::选择夹1, 0, {124, 80, 48, 32}},
    {Control::数字5, Control::选择夹1, 0, {72, 80, 48, 32}},
    {Control::数字4, Control::选择夹1, 0, {20, 80, 48, 32}},
    {Control::数字3, Control::选择夹1, 0, {124, 116, 48, 32}},
    {Control::数字2, Control::选择夹1, 0, {72, 116, 48, 32}},
    {Control::数字1, Control::选择夹1, 0, {20, 116, 48, 32}},
    {Control::选择夹1, kMainWindow, -1, {0, 62, 239, 212}},
};
// clang-format on

// "left, top, width x height", for messages.
std::string Text(const QRect& rect) {
  // Rectangles are compared through this text, so a failure prints its numbers: {118, 104, 96, 40}
  // reads "118, 104, 96 x 40".
  return std::to_string(rect.x()) + ", " + std::to_string(rect.y()) + ", " +
         std::to_string(rect.width()) + " x " + std::to_string(rect.height());
}

// GoogleTest builds a new fixture for each test, so each one starts from a fresh window and may
// resize it or open its list without touching the others.
class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A child counts as visible only while its window is shown, so the visibility checks depend on
    // this. Tests that look at fitted edit boxes, the running timer or the icon call
    // ShowAndStartDelivery themselves.
    window_.show();
    ASSERT_TRUE(window_.isVisible());
  }
  MainWindow window_;
};

TEST_F(LayoutTest, EveryRecordIsBuiltAsTheTableSays) {
  window_.ShowAndStartDelivery();  // which fits the edit boxes to their text
  for (const LayoutRecord& record : LayoutTable()) {
    SCOPED_TRACE(Utf8(NameOf(record.control)));
    const QString name = NameOf(record.control);

    // The timer is no widget, so it is looked up as a QTimer child by its object name. The branch
    // ends in continue because everything below needs a QWidget.
    if (record.kind == Kind::kTimer) {
      auto* timer = window_.findChild<QTimer*>(name);
      ASSERT_NE(timer, nullptr) << "no timer with that object name";
      // Armed one 200 ms grid point at a time, the first one period after
      // the start; the grid itself is tested with the keyboard.
      EXPECT_EQ(timer->interval(), 200);
      EXPECT_TRUE(timer->isSingleShot());
      EXPECT_TRUE(timer->isActive()) << "the timer starts when the window is built";
      EXPECT_EQ(window_.Widget(record.control), nullptr);
      continue;
    }

    QWidget* widget = Find(window_, record.control);
    ASSERT_NE(widget, nullptr) << "no widget with that object name";
    // Two ways to reach a control must agree: the search by object name and the window's own
    // lookup by Control.
    EXPECT_EQ(widget, window_.Widget(record.control));
    EXPECT_EQ(widget->accessibleName(), name);
    // inherits() also accepts a subclass, so the window may use its own button or edit box
    // classes.
    EXPECT_TRUE(widget->inherits(ClassOf(record.kind))) << widget->metaObject()->className();
    if (record.kind == Kind::kPageContainer) {
      EXPECT_STREQ(widget->metaObject()->className(), "QWidget")
          << "a plain container, no tab strip";
    }

    // Parent, page and geometry. The stores lie in a pane over the client
    // area, at the window's origin, so their coordinates are the window's.
    QWidget* parent = record.parent ? Find(window_, *record.parent) : &window_;
    // A store's parent is the pane and the pane's parent is the one in the record. The pane ends
    // at x = 244 and Qt clips children to their parent, so 编辑框3 at left 272 is placed as the table
    // says and still not painted.
    if (IsStore(record.control)) {
      ASSERT_NE(widget->parentWidget(), nullptr);
      EXPECT_EQ(widget->parentWidget()->parentWidget(), parent);
      EXPECT_EQ(widget->parentWidget()->geometry(), QRect(0, 0, 244, 278));
    } else {
      EXPECT_EQ(widget->parentWidget(), parent);
    }
    // geometry() is relative to the direct parent. The pane starts at 0, 0, so the same comparison
    // holds for the stores.
    EXPECT_EQ(widget->geometry(), QRect(record.rect.left, record.rect.top, record.rect.width,
                                        ExpectedHeight(record, *widget)));
    // Page -1 is shown whichever page is current, and page 0 is the one the window starts on;
    // controls of page 1 must be hidden. The stores count as visible here although the pane clips
    // them.
    const bool shown = record.page == -1 || record.page == 0;
    EXPECT_EQ(widget->isVisible(), shown) << "page " << record.page;

    // Caption or initial content.
    const QString caption = QString::fromUtf8(record.caption.data(), record.caption.size());
    switch (record.kind) {
      case Kind::kPushButton: {
        auto* button = static_cast<QPushButton*>(widget);
        EXPECT_EQ(Utf8(button->text()), Utf8(caption));
        EXPECT_FALSE(button->autoDefault());
        EXPECT_FALSE(button->isDefault());
        EXPECT_FALSE(button->isFlat());
        EXPECT_TRUE(button->icon().isNull());
        break;
      }
      case Kind::kEditBox: {
        auto* box = static_cast<QLineEdit*>(widget);
        EXPECT_EQ(Utf8(box->text()), Utf8(caption));
        EXPECT_EQ(box->cursorPosition(), 0);
        EXPECT_EQ(box->echoMode(), QLineEdit::Normal);
        EXPECT_EQ(box->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::black));
        EXPECT_EQ(box->isReadOnly(), record.edit_box.read_only);
        EXPECT_EQ(box->hasFrame(), record.edit_box.sunken_frame);
        // The mask drops the vertical bits: a QLineEdit is centred vertically by default, and the
        // plain value would equal neither AlignRight nor AlignLeft.
        EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask,
                  record.edit_box.right_aligned ? Qt::AlignRight : Qt::AlignLeft);
        break;
      }
      case Kind::kComboBox: {
        auto* combo = static_cast<QComboBox*>(widget);
        // The order of the items matters as well as their number, since the selected index stands
        // for the pending operation: the keyboard tests expect index 0 after the plus key.
        ASSERT_EQ(combo->count(), 4);
        const std::array<const char*, 4> items = {"+", "-", "*", "/"};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Utf8(combo->itemText(i)), items[i]) << "item " << i;
        EXPECT_FALSE(combo->isEditable());
        EXPECT_EQ(combo->currentIndex(), -1);
        // A combo box as the style makes it, to measure against. It needs the same font, because
        // the row height follows the font, and one item, because the height hint of a missing row
        // is -1.
        QComboBox plain;
        plain.addItems({QStringLiteral("+")});
        plain.setFont(combo->font());
        combo->showPopup();  // the list as the user sees it
        EXPECT_EQ(combo->view()->sizeHintForRow(0), plain.view()->sizeHintForRow(0) + 1)
            << "items one pixel taller than the style makes them";
        combo->hidePopup();
        break;
      }
      case Kind::kGroupBox:
        EXPECT_TRUE(static_cast<QGroupBox*>(widget)->title().isEmpty());
        break;
      case Kind::kPageContainer:
        // A plain QWidget paints no background of its own unless this is set; the colour checked
        // next would otherwise not show.
        EXPECT_TRUE(widget->autoFillBackground());
        EXPECT_EQ(widget->palette().color(QPalette::Window),
                  window_.palette().color(QPalette::Button));
        break;
      // Not reached, since the timer's record has already left the loop; the case keeps the switch
      // complete.
      case Kind::kTimer:
        break;
    }

    // Font, flags, focus and pointer.
    const ExpectedFont font = FontOf(record.font);
    if (font.pixel_size == 0) {
      EXPECT_EQ(widget->font(), QApplication::font(widget)) << "the platform's default font";
    } else {
      EXPECT_EQ(widget->font().pixelSize(), font.pixel_size);
      EXPECT_EQ(widget->font().weight(), font.weight);
      EXPECT_FALSE(widget->font().italic());
      EXPECT_FALSE(widget->font().underline());
      EXPECT_FALSE(widget->font().strikeOut());
      EXPECT_TRUE(widget->font().styleStrategy() & QFont::PreferQuality);
    }
    // isEnabled() is also false under a disabled parent, so this fails as well if a container is
    // disabled around an enabled key.
    EXPECT_EQ(widget->isEnabled(), !record.disabled);
    // The keys and the edit boxes in sight; the stores hold state, not input.
    const bool tab_stop = (record.kind == Kind::kPushButton || record.kind == Kind::kEditBox) &&
                          !IsStore(record.control);
    // Masked, because a policy such as StrongFocus contains TabFocus together with other bits. The
    // combo box, the group box and the page container must not take Tab.
    EXPECT_EQ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus, tab_stop);
    Qt::CursorShape pointer = record.hand_cursor ? Qt::PointingHandCursor : Qt::ArrowCursor;
    // Comes after the hand cursor and overrides it. Read-only boxes keep the arrow, so the I-beam
    // is left to a box that takes input.
    if (record.kind == Kind::kEditBox && !record.edit_box.read_only) pointer = Qt::IBeamCursor;
    EXPECT_EQ(widget->cursor().shape(), pointer);
  }
}

TEST_F(LayoutTest, TableAndWindowMatchTheLayoutWrittenOut) {
  window_.ShowAndStartDelivery();  // which fits the edit boxes to their text
  const auto table = LayoutTable();
  // Fatal, because the loop indexes kWrittenOut with the table's rows and a longer table would
  // read past its end.
  ASSERT_EQ(table.size(), std::size(kWrittenOut));
  for (std::size_t row = 0; row < table.size(); ++row) {
    const WrittenOut& expected = kWrittenOut[row];
    const LayoutRecord& record = table[row];
    SCOPED_TRACE("row " + std::to_string(row + 1) + " " + Utf8(NameOf(expected.control)));
    // Fatal too: after one row out of place, each later comparison would set a record against
    // another control's numbers.
    ASSERT_EQ(record.control, expected.control) << "the table's order";
    EXPECT_EQ(record.parent, expected.parent);
    EXPECT_EQ(record.page, expected.page);
    const QRect written(expected.rect.left, expected.rect.top, expected.rect.width,
                        expected.rect.height);
    // The table is checked before the window, so the message tells whether the row is wrong or the
    // window was built differently from it.
    EXPECT_EQ(Text(QRect(record.rect.left, record.rect.top, record.rect.width, record.rect.height)),
              Text(written))
        << "in the table";

    QWidget* widget = window_.Widget(expected.control);
    if (widget == nullptr) continue;  // the timer
    // Where the widget is, in the coordinates of the parent the layout names.
    QWidget* parent = expected.parent ? window_.Widget(*expected.parent) : &window_;
    // mapTo() adds up the offsets through any widgets in between, so a store is measured against
    // the window although the pane lies between them.
    const QRect built(widget->mapTo(parent, QPoint(0, 0)), widget->size());
    // The written height stands in for the built one, so this compares position and width. The
    // real height follows separately, since 编辑框2, written 16 high, may be taller in the window.
    EXPECT_EQ(Text(QRect(built.topLeft(), QSize(built.width(), written.height()))), Text(written))
        << "in the window";
    // Only an edit box lower than its text grows, from its top down, and
    // every such box does.
    EXPECT_EQ(built.height(), ExpectedHeight(record, *widget))
        << "height " << built.height() << " in the window, " << written.height() << " written out";
  }
}

// The order shows where siblings overlap: 分组框1 covers rows -3 to 62 and 选择夹1 starts at row 62, so
// they share one row, and the group box, earlier in the table, must lie on top.
TEST_F(LayoutTest, EarlierRecordsStackAboveLaterSiblings) {
  const auto table = LayoutTable();
  for (std::size_t upper = 0; upper < table.size(); ++upper) {
    for (std::size_t lower = upper + 1; lower < table.size(); ++lower) {
      // Two records without a parent compare equal, so the window's own controls are checked
      // against each other too.
      if (table[upper].parent != table[lower].parent) continue;
      QWidget* above = window_.Widget(table[upper].control);
      QWidget* below = window_.Widget(table[lower].control);
      if (above == nullptr || below == nullptr) continue;  // the timer is no widget
      SCOPED_TRACE(Utf8(NameOf(table[upper].control)) + " over " +
                   Utf8(NameOf(table[lower].control)));
      // The stores lie in a pane of their own, out of sight: between one of
      // them and a control outside it the order could never show.
      if (above->parentWidget() != below->parentWidget()) continue;
      // Qt keeps siblings bottom first.
      const QObjectList& siblings = above->parentWidget()->children();
      EXPECT_GT(siblings.indexOf(above), siblings.indexOf(below));
    }
  }
}

// Settings that the table carries as data, restated here from the layout so
// that a wrong row is caught too.
TEST_F(LayoutTest, EditBoxesHaveTheirAlignmentInputAndFrame) {
  // The expected values stand here as literals. The test above reads them from the record, so it
  // would pass if table and window were wrong alike.
  struct Case {
    Control box;
    Qt::Alignment alignment;
    bool read_only;
    bool frame;
    const char* text;
  };
  const Case cases[] = {
      {Control::编辑框1, Qt::AlignRight, true, false, "0"},
      {Control::编辑框2, Qt::AlignRight, true, false, "0"},
      {Control::编辑框3, Qt::AlignLeft, false, true, "10"},
      {Control::编辑框4, Qt::AlignLeft, true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(NameOf(c.box)));
    auto* box = Find<QLineEdit>(window_, c.box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, c.alignment);
    EXPECT_EQ(box->isReadOnly(), c.read_only);
    EXPECT_EQ(box->hasFrame(), c.frame);
    EXPECT_EQ(Utf8(box->text()), c.text);
  }
}

// Each list is checked in both directions: a control missing from its page fails, and so does one
// that is on a page without being listed. With 20 controls on page 0 and 12 on page 1, the other 8
// of the 40 must have page -1.
TEST_F(LayoutTest, PagesHoldTheirListsAndOnlyTheFourStripsShowAHand) {
  const std::vector<Control> page0 = {
      Control::按钮20, Control::按钮19, Control::退格,  Control::清空,  Control::等号,
      Control::除号,   Control::乘号,   Control::减号,  Control::加号,  Control::小数点,
      Control::数字0,  Control::数字9,  Control::数字8, Control::数字7, Control::数字6,
      Control::数字5,  Control::数字4,  Control::数字3, Control::数字2, Control::数字1};
  const std::vector<Control> page1 = {Control::八进制, Control::十六进制, Control::十进制,
                                      Control::二进制, Control::字母C,    Control::字母B,
                                      Control::字母A,  Control::字母F,    Control::字母E,
                                      Control::字母D,  Control::按钮22,   Control::按钮21};
  const std::vector<Control> hands = {Control::按钮19, Control::按钮20, Control::按钮21,
                                      Control::按钮22};
  for (const LayoutRecord& record : LayoutTable()) {
    SCOPED_TRACE(Utf8(NameOf(record.control)));
    const auto on = [&](const std::vector<Control>& list) {
      return std::find(list.begin(), list.end(), record.control) != list.end();
    };
    EXPECT_EQ(record.page, on(page0) ? 0 : on(page1) ? 1 : -1);
    // A record without a parent compares unequal to 选择夹1, so it gives false here and must be on
    // neither list.
    EXPECT_EQ(record.parent == Control::选择夹1, on(page0) || on(page1));
    EXPECT_EQ(record.hand_cursor, on(hands));
  }
}

TEST_F(LayoutTest, InitialStateIsBaseTenOnPageZero) {
  // In base ten the letters are no digits, and the key of the current base is off as well. A
  // change of the starting base changes this list.
  const std::vector<Control> disabled = {Control::十进制, Control::字母A, Control::字母B,
                                         Control::字母C,  Control::字母D, Control::字母E,
                                         Control::字母F};
  for (const LayoutRecord& record : LayoutTable()) {
    SCOPED_TRACE(Utf8(NameOf(record.control)));
    const bool expected =
        std::find(disabled.begin(), disabled.end(), record.control) != disabled.end();
    EXPECT_EQ(record.disabled, expected);
  }
  // Read from the window, whereas the loop reads the table; the test of every record ties the
  // disabled flags to the widgets.
  EXPECT_EQ(window_.CurrentPage(), 0);
  // -1 means that no operation is pending.
  EXPECT_EQ(window_.Form().SelectedIndex(), -1);
}

TEST_F(LayoutTest, KeyPagesLieInsideTheClientAndTheStoresOutside) {
  const QRect client(0, 0, kClientWidth, kClientHeight);
  for (const LayoutRecord& record : LayoutTable()) {
    QWidget* widget = window_.Widget(record.control);
    if (widget == nullptr) continue;
    SCOPED_TRACE(Utf8(NameOf(record.control)));
    // Hidden widgets keep their geometry, so the keys of page 1 are checked although page 0 is
    // showing.
    const QRect in_window(widget->mapTo(&window_, QPoint(0, 0)), widget->size());
    if (record.control == Control::编辑框3 || record.control == Control::组合框1) {
      EXPECT_FALSE(client.intersects(in_window)) << "out of sight";
    } else if (record.parent == Control::选择夹1) {
      // Asked of the keys on the pages alone: 分组框1 starts at y = -3, so it could not lie wholly
      // inside. The rightmost key, 按钮22, ends at 218 + 18 = 236, within the width of 244.
      EXPECT_TRUE(client.contains(in_window)) << "wholly visible";
    }
  }
}

TEST_F(LayoutTest, AWindowMadeLargerShowsNoStoreAndKeepsTheLayout) {
  // A window manager may ignore the fixed size; with none, any client may
  // resize the window.
  window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // Works only after the maximum has been lifted, because Qt clamps a resize to the maximum size,
  // here 244 x 278.
  window_.resize(1000, 1000);
  // Fatal, since in a window still at its old size the stores would be out of sight anyway and the
  // checks below would prove nothing.
  ASSERT_EQ(window_.size(), QSize(1000, 1000));
  const QRect client(0, 0, kClientWidth, kClientHeight);
  for (const LayoutRecord& record : LayoutTable()) {
    QWidget* widget = window_.Widget(record.control);
    if (widget == nullptr) continue;
    SCOPED_TRACE(Utf8(NameOf(record.control)));
    const QRect in_window(widget->mapTo(&window_, QPoint(0, 0)), widget->size());
    if (IsStore(record.control)) {
      EXPECT_TRUE(widget->isVisible()) << "shown, for Tab";
      // isVisible() ignores clipping and visibleRegion() respects it. Together they show that the
      // pane hides the stores; a pane that grew with the window would uncover them.
      EXPECT_TRUE(widget->visibleRegion().isEmpty()) << "a store can be seen";
    } else if (widget->isVisible()) {
      // Overlap is enough here, because the group box reaches 3 pixels above the client area.
      EXPECT_TRUE(client.intersects(in_window)) << "outside the client area";
    }
  }
  // Both points lie inside the stores' rectangles: 编辑框3 spans x 272 to 327 and y 88 to 111, 组合框1 x
  // 272 to 311 and y 16 to 35. Nothing may be found there, not even the pane, which ends at x =
  // 244.
  EXPECT_EQ(window_.childAt(300, 100), nullptr) << "something takes clicks where 编辑框3 lies";
  EXPECT_EQ(window_.childAt(290, 25), nullptr) << "something takes clicks where 组合框1 lies";
}

TEST_F(LayoutTest, WindowIsFixedCaptionedWithIconAndButtonFace) {
  EXPECT_EQ(Utf8(window_.windowTitle()), "Quorvix");
  EXPECT_EQ(window_.size(), QSize(244, 278));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(window_.minimumSize(), QSize(244, 278));
  EXPECT_EQ(window_.maximumSize(), QSize(244, 278));
  const Qt::WindowFlags flags = window_.windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(window_.autoFillBackground());
  EXPECT_EQ(window_.palette().color(QPalette::Window), window_.palette().color(QPalette::Button));

  window_.ShowAndStartDelivery();  // which gives the window its icon
  const QIcon icon = window_.windowIcon();
  ASSERT_FALSE(icon.isNull());
  // The icon must hold this size itself; otherwise the pixmap below could be scaled from another
  // one, and the sampled pixels would depend on the scaling.
  ASSERT_TRUE(icon.availableSizes().contains(QSize(64, 64)));
  const QImage image = icon.pixmap(64, 64).toImage();
  EXPECT_TRUE(image.hasAlphaChannel());
  // One corner and the centre are sampled: alpha 0 is fully transparent, 255 fully opaque.
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corners are transparent";
  EXPECT_EQ(qAlpha(image.pixel(32, 32)), 255) << "the body is opaque";
}

}  // namespace
}  // namespace quorvix::ui
