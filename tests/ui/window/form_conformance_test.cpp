// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One suite of the form's promises, run against the in-memory form and the
// form on the real window. Checks that only the real window can make (what is
// shown, real mouse clicks) go through the fixture's hooks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/gbk.h"
#include "core/key_catalogue.h"
#include "tests/support/memory_form.h"
#include "tests/support/qt/window_test_support.h"
#include "ui/tables/layout_table.h"
#include "ui/window/main_window.h"

namespace quorvix::ui {
namespace {

using core::Control;
using testing::Find;
using testing::NameOf;
using testing::Utf8;

// The typed tests run once for each of two subjects, which hand out a core::Form and offer the
// same hooks. Here the hooks are empty, while the other subject's look at the widgets of a shown
// window or act on them, so a test can call them without asking which form it has. Values written
// and read through form() are checked for both. A test gets a new subject, so it begins in the
// initial state and leaves nothing to the next.
class MemoryFormSubject {
 public:
  core::Form& form() { return form_; }
  // A constant of the type, so that a test can choose with if constexpr. It is needed where an
  // empty hook would make an expectation fail: Click does nothing here, so no second "A" could
  // appear in the display.
  static constexpr bool kHasWidgets = false;
  void ExpectPageLayout(int32_t) {}
  void ExpectDisplayShows(const QString&) {}
  void ExpectCaptionShows(const QString&) {}
  void Click(Control) {}
  void FocusSomething() {}
  void ExpectFocusKept() {}

 private:
  testing::MemoryForm form_;
};

// The form and the widgets looked at belong to the same window, so what a test writes through
// form() can be checked directly on the widgets.
class QtFormSubject {
 public:
  QtFormSubject() {
    window_.ShowAndStartDelivery();
    // Lets the events that follow from showing the window be handled before a test looks at its
    // widgets.
    testing::ProcessEventsFor(10);
  }
  core::Form& form() { return window_.Form(); }
  static constexpr bool kHasWidgets = true;

  // The twenty controls of page 0 and the twelve of page 1 shown or hidden as
  // groups.
  void ExpectPageLayout(int32_t page) {
    int shown = 0;
    int hidden = 0;
    for (const LayoutRecord& record : LayoutTable()) {
      // Only the children of 选择夹1 lie on a page; the other controls do not come and go with a page
      // switch and are left out of the counts.
      if (record.parent != Control::选择夹1) continue;
      SCOPED_TRACE(Utf8(NameOf(record.control)));
      QWidget* widget = Find(window_, record.control);
      // isVisible is also false while a parent is hidden, so this needs the window to be on
      // screen, as the constructor leaves it.
      EXPECT_EQ(widget->isVisible(), record.page == page);
      (widget->isVisible() ? shown : hidden) += 1;
    }
    // The counts keep the loop from passing on a table that has lost records. Page 0 gives 20
    // shown and 12 hidden, page 1 the reverse; callers pass the page read back, which is 0 or 1.
    EXPECT_EQ(shown, page == 0 ? 20 : 12);
    EXPECT_EQ(hidden, page == 0 ? 12 : 20);
  }
  void ExpectDisplayShows(const QString& unicode) {
    EXPECT_EQ(Find<QLineEdit>(window_, Control::编辑框1)->text(), unicode);
  }
  void ExpectCaptionShows(const QString& unicode) { EXPECT_EQ(window_.windowTitle(), unicode); }
  void Click(Control key) { QTest::mouseClick(Find<QPushButton>(window_, key), Qt::LeftButton); }
  void FocusSomething() {
    window_.activateWindow();
    focused_ = Find(window_, Control::编辑框1);
    focused_->setFocus();
    testing::ProcessEventsFor(10);
  }
  // Call FocusSomething first: until then focused_ is null, and the comparison would hold whenever
  // no widget has the focus.
  void ExpectFocusKept() { EXPECT_EQ(QApplication::focusWidget(), focused_); }

 private:
  MainWindow window_;
  QWidget* focused_ = nullptr;
};

// Tests reach form() and subject_ through this->, because their base class depends on the type
// parameter and plain names would not be looked up in it.
template <class Subject>
class FormConformanceTest : public ::testing::Test {
 protected:
  core::Form& form() { return subject_.form(); }
  Subject subject_;
};

using Subjects = ::testing::Types<MemoryFormSubject, QtFormSubject>;
// A further form joins the suite with a subject that has the same hooks and an entry in Subjects.
TYPED_TEST_SUITE(FormConformanceTest, Subjects);

// The state the layout gives before any key: the in-memory form writes it out
// on its own, so this holds both forms to the same literal values.
TYPED_TEST(FormConformanceTest, StartsInTheLayoutsInitialState) {
  const core::Form& form = this->form();
  struct Box {
    Control box;
    std::string_view text;
  };
  for (const Box& c : {Box{Control::编辑框1, "0"}, Box{Control::编辑框2, "0"},
                       Box{Control::编辑框3, "10"}, Box{Control::编辑框4, ""}}) {
    SCOPED_TRACE(Utf8(NameOf(c.box)));
    EXPECT_EQ(form.Text(c.box), c.text);
  }
  // Base 10 is the current one, so its own key and the six letters, which are no decimal digits,
  // start disabled.
  const std::vector<Control> disabled = {Control::十进制, Control::字母A, Control::字母B,
                                         Control::字母C,  Control::字母D, Control::字母E,
                                         Control::字母F};
  for (std::size_t i = 0; i < core::kControlCount; ++i) {
    const auto control = static_cast<Control>(i);
    SCOPED_TRACE(Utf8(NameOf(control)));
    // Going through every control also catches one that is disabled without being in the list.
    EXPECT_EQ(form.Disabled(control), std::ranges::count(disabled, control) == 1);
  }
  EXPECT_EQ(form.CurrentPage(), 0);
  EXPECT_EQ(form.SelectedIndex(), -1);
  EXPECT_EQ(form.Caption(), "Quorvix");
}

TYPED_TEST(FormConformanceTest, CurrentPageIsClampedAndLaysOutThePage) {
  struct Case {
    int32_t written;
    int32_t read;
  };
  // Pages run from 0 to 1, so 5 reads back as 1 and -3 as 0. Writing 1 twice in a row checks that
  // setting the current page again leaves its layout alone, and the extreme values that clamping
  // does not overflow.
  const Case cases[] = {{5, 1}, {-3, 0}, {1, 1}, {1, 1}, {0, 0}, {INT32_MAX, 1}, {INT32_MIN, 0}};
  // Once before the loop, so that the same widget must keep the focus through all the switches.
  this->subject_.FocusSomething();
  for (const Case& c : cases) {
    SCOPED_TRACE("CurrentPage = " + std::to_string(c.written));
    this->form().SetCurrentPage(c.written);
    EXPECT_EQ(this->form().CurrentPage(), c.read);
    this->subject_.ExpectPageLayout(c.read);
    EXPECT_TRUE(this->form().Disabled(Control::字母A)) << "disabled states stay across pages";
    EXPECT_TRUE(this->form().Disabled(Control::十进制));
    EXPECT_FALSE(this->form().Disabled(Control::数字7));
    this->subject_.ExpectFocusKept();
  }
}

TYPED_TEST(FormConformanceTest, SelectedIndexIsClamped) {
  struct Case {
    int32_t written;
    int32_t read;
  };
  // The range is -1 to 3. Unlike a page, -1 is a value of its own, no selection, so -5 ends there
  // and not at 0.
  const Case cases[] = {{7, 3}, {-5, -1}, {2, 2}, {3, 3}, {0, 0}, {-1, -1}, {INT32_MIN, -1}};
  EXPECT_EQ(this->form().SelectedIndex(), -1) << "nothing selected at start";
  for (const Case& c : cases) {
    SCOPED_TRACE("SelectedIndex = " + std::to_string(c.written));
    this->form().SetSelectedIndex(c.written);
    EXPECT_EQ(this->form().SelectedIndex(), c.read);
  }
}

TYPED_TEST(FormConformanceTest, AbsentTextIsTheEmptyText) {
  EXPECT_EQ(this->form().Text(Control::编辑框4), "") << "the empty indicator";
  // A default string_view has a null data pointer and length 0; it must act like the "" written
  // below.
  this->form().SetText(Control::编辑框1, std::string_view());
  EXPECT_EQ(this->form().Text(Control::编辑框1), "");
  this->form().SetText(Control::编辑框2, "");
  EXPECT_EQ(this->form().Text(Control::编辑框2), "");
  // A null QString equals an empty one, so this asks only that the display shows no text.
  this->subject_.ExpectDisplayShows(QString());
}

TYPED_TEST(FormConformanceTest, TextReadIsACopy) {
  // Must own its characters: a view into the form's text would not reliably still read "0" after
  // the write below.
  const text::Text before = this->form().Text(Control::编辑框1);
  this->form().SetText(Control::编辑框1, "99");
  EXPECT_EQ(before, "0");
  EXPECT_EQ(this->form().Text(Control::编辑框1), "99");
  const text::Text caption = this->form().Caption();
  this->form().SetCaption(core::kPointPresent);
  EXPECT_EQ(caption, "Quorvix");
  EXPECT_EQ(this->form().Caption(), core::kPointPresent);
}

// The window may show a caption in the user's language; the form still reads
// back the bytes written.
TYPED_TEST(FormConformanceTest, CaptionReadsBackAsWrittenInAnyLanguage) {
  struct Case {
    const char* locale;
    std::string written;
    const char* shown;  // UTF-8
  };
  const Case cases[] = {
      {"zh_CN", std::string(core::kPointPresent), "存在小数点"},
      {"C", std::string(core::kPointPresent), "存在小数点"},
      {"en_US", std::string(core::kPointPresent), "Cannot convert: number has a decimal point"},
      {"de_DE", std::string(core::kPointPresent), "Zahl mit Dezimalpunkt nicht umrechenbar"},
      {"en_US", std::string(core::kWindowCaption), "Quorvix"},
      {"en_US", "\xCE\xE2 1.5", "吴 1.5"},  // no word of the window: shown as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locale) + ": " + c.shown);
    // Declared inside the loop so that it lives for one round, covering both the write and the
    // checks that follow.
    const testing::WithLocale language(c.locale);
    this->form().SetCaption(c.written);
    EXPECT_EQ(std::string_view(this->form().Caption()), c.written);
    this->subject_.ExpectCaptionShows(QString::fromUtf8(c.shown));
  }
}

TYPED_TEST(FormConformanceTest, GbkTextsReadBackByteForByte) {
  this->form().SetText(Control::编辑框4, core::kTimesSign);
  // Spelled out as bytes rather than with the constant, so a changed constant is noticed too.
  EXPECT_EQ(this->form().Text(Control::编辑框4), "\xA1\xC1");
  this->form().SetText(Control::编辑框1, core::kDivideSign);
  EXPECT_EQ(this->form().Text(Control::编辑框1), "\xA1\xC2");
  this->subject_.ExpectDisplayShows(QStringLiteral("÷"));
  this->form().SetText(Control::编辑框1, core::kTimesSign);
  this->subject_.ExpectDisplayShows(QString(QChar(0x00D7)));
}

// Beyond the 32767 characters that a QLineEdit keeps by default.
TYPED_TEST(FormConformanceTest, LongTextsAreKeptWhole) {
  for (const Control box :
       {Control::编辑框1, Control::编辑框2, Control::编辑框3, Control::编辑框4}) {
    SCOPED_TRACE(Utf8(NameOf(box)));
    // The first text is plain ASCII, 40000 bytes for 40000 characters. The second starts with a
    // two-byte character, so it has 40001 bytes for the same 40000 characters and takes the way
    // through the codec.
    const std::string digits(40000, '7');
    const std::string signs = std::string(core::kTimesSign) + std::string(39999, '1');
    for (const std::string& written : {digits, signs}) {
      this->form().SetText(box, written);
      const text::Text read = this->form().Text(box);
      EXPECT_EQ(read.size(), written.size());
      // EXPECT_EQ would print both long texts on a failure; this prints one short message.
      EXPECT_TRUE(std::string_view(read) == written) << "the text read differs from the written";
    }
  }
}

TYPED_TEST(FormConformanceTest, DisabledIsReadBackAndRewritingChangesNothing) {
  // Each value is written twice, so a setter that toggled the state would fail on the second
  // write.
  for (const bool disabled : {true, true, false, false}) {
    SCOPED_TRACE(disabled ? "disable" : "enable");
    this->form().SetDisabled(Control::数字5, disabled);
    EXPECT_EQ(this->form().Disabled(Control::数字5), disabled);
    EXPECT_TRUE(this->form().Disabled(Control::字母A)) << "other keys untouched";
  }
}

TYPED_TEST(FormConformanceTest, DisabledKeyDeliversNoClick) {
  // If the key were enabled from the start, the checks for undelivered clicks would have no
  // meaning, so the test stops here.
  ASSERT_TRUE(this->form().Disabled(Control::字母A));
  core::Click(this->form(), core::KeyOf(Control::字母A));
  EXPECT_EQ(this->form().Text(Control::编辑框1), "0");

  if constexpr (TypeParam::kHasWidgets) {
    // The click has to be tried on a page in sight; on a hidden button it would say nothing about
    // the disabled state.
    this->form().SetCurrentPage(1);
    this->subject_.Click(Control::字母A);
    EXPECT_EQ(this->form().Text(Control::编辑框1), "0") << "a real click on the greyed key";
  }

  // The same key delivers once it is enabled: the checks above can fail.
  this->form().SetDisabled(Control::字母A, false);
  core::Click(this->form(), core::KeyOf(Control::字母A));
  // The first letter replaces the initial "0"; the real click below then appends, giving "AA".
  // That click relies on page 1 still being the current one.
  EXPECT_EQ(this->form().Text(Control::编辑框1), "A");
  if constexpr (TypeParam::kHasWidgets) {
    this->subject_.Click(Control::字母A);
    EXPECT_EQ(this->form().Text(Control::编辑框1), "AA");
  }
}

}  // namespace
}  // namespace quorvix::ui
