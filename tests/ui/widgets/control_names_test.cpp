// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the controls are called and what the window shows in each language:
// in Chinese and in C the control names and the layout's captions, exactly;
// in a translated language names by meaning, the base keys and the refusal
// caption in that language, each caption fitting its key at 1x and 2x; and
// English where no translation fits.
#include "ui/widgets/control_names.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFont>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <string>
#include <vector>

#include "core/base_switch.h"
#include "core/gbk.h"
#include "tests/support/qt/window_test_support.h"
#include "ui/tables/layout_table.h"
#include "ui/widgets/gbk_codec.h"
#include "ui/window/main_window.h"

namespace quorvix::ui {
namespace {

using core::Base;
using core::Control;
using testing::Find;
using testing::NameOf;
using testing::Utf8;
using testing::WithLocale;

// Tells whether Chinese or Japanese characters are left in a name that should be in another
// script. For example, 二 (U+4E8C) counts, while ö (U+00F6) and Cyrillic letters do not.
bool HasHanOrKana(const QString& text) {
  return std::ranges::any_of(text, [](QChar c) {
    // This is one UTF-16 unit, so a character beyond U+FFFF arrives as two surrogates and matches
    // neither range. The ranges cover hiragana with katakana, and the ideographs from U+3400 to
    // U+9FFF.
    const ushort code = c.unicode();
    return (code >= 0x3040 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF);
  });
}

// The window caption after a refused and after a completed base switch.
struct Captions {
  QString refused;
  QString completed;
};
// Drives two real switches through the core: 1.5 to binary is refused for its point, then 7 to
// hexadecimal goes through. The window is left changed, with 7 entered and the base switched, so
// callers run this after their other checks on the window.
Captions SwitchCaptions(MainWindow& window) {
  core::Form& form = window.Form();
  form.SetText(Control::编辑框1, "1.5");
  core::SwitchBase(form, Base::kBinary);
  // The title has to be copied now, because the second switch replaces it.
  Captions captions{.refused = window.windowTitle(), .completed = {}};
  // Caption gives the core's own bytes, the same in every language, while windowTitle gives what
  // the user sees. Only the title may be translated.
  EXPECT_EQ(form.Caption(), core::kPointPresent) << "the form reads back what the core wrote";
  form.SetText(Control::编辑框1, "7");
  core::SwitchBase(form, Base::kHexadecimal);
  captions.completed = window.windowTitle();
  // A completed switch also has to clear the refusal, so the ordinary caption must be back.
  EXPECT_EQ(form.Caption(), core::kWindowCaption);
  return captions;
}

TEST(ControlNamesTest, ChineseAndCKeepTheControlNamesAndCaptions) {
  for (const char* locale : {"zh_CN", "zh_TW", "C"}) {
    SCOPED_TRACE(locale);
    const WithLocale language(locale);
    EXPECT_FALSE(language.Translated());
    MainWindow window;
    for (const LayoutRecord& record : LayoutTable()) {
      QWidget* widget = window.Widget(record.control);
      if (widget == nullptr) continue;
      SCOPED_TRACE(Utf8(NameOf(record.control)));
      // The object name stays the control name in every language, since widgets are found by it.
      // Only the accessible name is translated, and in these locales the two are equal.
      EXPECT_EQ(widget->objectName(), NameOf(record.control));
      EXPECT_EQ(widget->accessibleName(), NameOf(record.control));
      // Edit boxes and the combo box are not buttons, so the cast gives null and their layout
      // caption is not compared.
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        EXPECT_EQ(button->text(), FromUtf8(record.caption));
      }
    }
    const Captions captions = SwitchCaptions(window);
    EXPECT_EQ(Utf8(captions.refused), "存在小数点");
    EXPECT_EQ(Utf8(captions.completed), "Quorvix");
  }
}

// A few names, the four base captions and the refusal caption per language.
struct Language {
  const char* locale;
  // Only a sample with exact wording. The test below goes through NamedControls for the rest,
  // checking that each has a translation.
  std::vector<std::pair<Control, std::string>> names;
  // The rows are filled by position and all four are strings, so changing this order without
  // changing the rows would swap captions and still compile.
  std::string binary, octal, decimal, hexadecimal;  // the base keys' captions
  std::string refused;                              // the caption of a refused switch
};

// Built on the first call and shared by the tests that go through the languages. A new translation
// needs a row here to be covered by them.
const std::vector<Language>& Languages() {
  static const std::vector<Language> languages = {
      {"en_US",
       {{Control::编辑框1, "Display"},
        {Control::编辑框2, "First number"},
        {Control::编辑框4, "Operator"},
        {Control::编辑框3, "Current base"},
        {Control::组合框1, "Pending operation"},
        {Control::加号, "Plus"},
        {Control::退格, "Backspace"},
        {Control::小数点, "Decimal point"},
        {Control::数字7, "7"},
        {Control::字母C, "C"},
        {Control::十六进制, "Hexadecimal"},
        {Control::按钮20, "Letters and bases"},
        {Control::按钮21, "Digits and operators"}},
       "BIN",
       "OCT",
       "DEC",
       "HEX",
       "Cannot convert: number has a decimal point"},
      {"de_DE",
       {{Control::编辑框1, "Anzeige"},
        {Control::乘号, "Mal"},
        {Control::清空, "Löschen"},
        {Control::二进制, "Binär"},
        {Control::数字0, "0"}},
       "BIN",
       "OKT",
       "DEZ",
       "HEX",
       "Zahl mit Dezimalpunkt nicht umrechenbar"},
      {"fr_FR",
       {{Control::编辑框1, "Affichage"},
        {Control::等号, "Égal"},
        {Control::退格, "Retour arrière"},
        {Control::十进制, "Décimal"}},
       "BIN",
       "OCT",
       "DÉC",
       "HEX",
       "Conversion impossible : nombre à virgule"},
      {"es_ES",
       {{Control::编辑框1, "Pantalla"},
        {Control::加号, "Más"},
        {Control::清空, "Borrar"},
        {Control::八进制, "Octal"}},
       "BIN",
       "OCT",
       "DEC",
       "HEX",
       "No se puede convertir: hay punto decimal"},
      {"ja_JP",
       {{Control::编辑框1, "表示"},
        {Control::减号, "引く"},
        {Control::退格, "バックスペース"},
        {Control::十六进制, "16進数"},
        {Control::字母F, "F"}},
       "2進",
       "8進",
       "10進",
       "16進",
       "小数点を含む数は変換できません"},
      {"ru_RU",
       {{Control::编辑框1, "Дисплей"},
        {Control::除号, "Разделить"},
        {Control::清空, "Сброс"},
        {Control::二进制, "Двоичная"}},
       "ДВ",
       "ВОСЬМ",
       "ДЕС",
       "ШЕСТН",
       "Число с десятичной точкой не переводится"},
      {"pt_BR",
       {{Control::编辑框1, "Visor"},
        {Control::加号, "Mais"},
        {Control::退格, "Apagar"},
        {Control::十六进制, "Hexadecimal"}},
       "BIN",
       "OCT",
       "DEC",
       "HEX",
       "Não é possível converter: há ponto decimal"},
  };
  return languages;
}

TEST(ControlNamesTest, TranslatedLanguagesNameEveryControlByWhatItIs) {
  for (const Language& row : Languages()) {
    SCOPED_TRACE(row.locale);
    const WithLocale language(row.locale);
    ASSERT_TRUE(language.Translated());
    MainWindow window;
    for (const auto& [control, name] : row.names) {
      SCOPED_TRACE(Utf8(NameOf(control)));
      EXPECT_EQ(Utf8(Find(window, control)->accessibleName()), name);
    }
    // Japanese uses Han characters itself, so finding them there does not show that a name was
    // left in Chinese.
    const bool japanese = std::string_view(row.locale) == "ja_JP";
    for (const Control control : NamedControls()) {
      SCOPED_TRACE(Utf8(NameOf(control)));
      QWidget* widget = Find(window, control);
      ASSERT_NE(widget, nullptr) << "found by its object name, the control name";
      // Looks in the translation directly, under the control name's own bytes. The translator
      // reads a C string, so those bytes must end in a null.
      EXPECT_FALSE(language.translator()
                       ->translate("AccessibleName", core::ControlNameBytes(control).data())
                       .isEmpty())
          << "untranslated";
      const QString name = widget->accessibleName();
      // Japanese writes the decimal point with the same characters.
      if (!(japanese && control == Control::小数点)) {
        // A name equal to the control name would mean the Chinese came through. Digits pass as
        // well: 数字7 is called 7.
        EXPECT_NE(name, NameOf(control));
      }
      if (!japanese) {
        EXPECT_FALSE(HasHanOrKana(name)) << Utf8(name);
      }
    }
    // Only captions that are words need an entry.
    for (const char* word : WordCaptions()) {
      EXPECT_FALSE(language.translator()->translate("Caption", word).isEmpty())
          << "untranslated caption: " << word;
    }
    const std::pair<Control, std::string> captions[] = {{Control::二进制, row.binary},
                                                        {Control::八进制, row.octal},
                                                        {Control::十进制, row.decimal},
                                                        {Control::十六进制, row.hexadecimal}};
    for (const auto& [key, caption] : captions) {
      EXPECT_EQ(Utf8(Find<QPushButton>(window, key)->text()), caption);
    }
    // Digits, letters and signs stay as they are.
    EXPECT_EQ(Utf8(Find<QPushButton>(window, Control::数字7)->text()), "7");
    EXPECT_EQ(Utf8(Find<QPushButton>(window, Control::字母A)->text()), "A");
    EXPECT_EQ(Utf8(Find<QPushButton>(window, Control::除号)->text()), "÷");
    EXPECT_EQ(Utf8(Find<QPushButton>(window, Control::清空)->text()), "MC");
    // Comes last because it changes the window's number, base and title.
    const Captions switched = SwitchCaptions(window);
    EXPECT_EQ(Utf8(switched.refused), row.refused);
    EXPECT_EQ(Utf8(switched.completed), "Quorvix");
  }
}

TEST(ControlNamesTest, NoTranslationMeansEnglish) {
  // None of these has a row in Languages(). The English name, key caption and refusal together
  // show that the fallback reaches each kind of text.
  for (const char* locale : {"it_IT", "nl_NL", "ko_KR"}) {
    SCOPED_TRACE(locale);
    const WithLocale language(locale);
    MainWindow window;
    EXPECT_EQ(Utf8(Find(window, Control::编辑框1)->accessibleName()), "Display");
    EXPECT_EQ(Utf8(Find(window, Control::加号)->accessibleName()), "Plus");
    EXPECT_EQ(Utf8(Find<QPushButton>(window, Control::十六进制)->text()), "HEX");
    EXPECT_EQ(Utf8(SwitchCaptions(window).refused), "Cannot convert: number has a decimal point");
  }
}

// Every reason the core gives in the caption (its GBK bytes) is shown in the
// user's language: in English and German as written here, in every other
// translation as something else than the Chinese, and in C as the Chinese.
TEST(ControlNamesTest, EveryRefusalCaptionIsShownTranslated) {
  struct Reason {
    // Kept as bytes for SetCaption. The chinese field holds the same words in UTF-8, so it can be
    // compared with the title.
    std::string_view written;  // GBK, as the core writes it
    const char* chinese;
    const char* english;
    const char* german;
  };
  const Reason reasons[] = {
      {core::kPointPresent, "存在小数点", "Cannot convert: number has a decimal point",
       "Zahl mit Dezimalpunkt nicht umrechenbar"},
      {core::kOutOfRange, "超出范围", "Out of range: more than 32 bits",
       "Außerhalb des 32-Bit-Bereichs"},
      {core::kNotWholeNumber, "不是整数", "Cannot convert: not a whole number",
       "Keine ganze Zahl, nicht umrechenbar"},
      {core::kNotANumberOfTheBase, "不是本进制的数", "Cannot paste: not a number in this base",
       "Einfügen nicht möglich: keine Zahl dieser Basis"},
      {core::kPasteTooLong, "粘贴内容过长", "Cannot paste: text too long",
       "Einfügen nicht möglich: Text zu lang"},
  };
  // C stands for the untranslated case. The other locales come from Languages(), so a new row
  // there is tested here too.
  std::vector<const char*> locales = {"C"};
  for (const Language& row : Languages()) locales.push_back(row.locale);
  for (const char* locale : locales) {
    const WithLocale language(locale);
    MainWindow window;
    for (const Reason& reason : reasons) {
      SCOPED_TRACE(std::string(locale) + ": " + reason.chinese);
      // Sets the caption directly, so no refusal has to be provoked, and one window can show all
      // the reasons in turn.
      window.Form().SetCaption(reason.written);
      const std::string shown = Utf8(window.windowTitle());
      // The views compare characters; comparing the plain pointers would compare addresses.
      if (std::string_view(locale) == "C") {
        EXPECT_EQ(shown, reason.chinese);
      } else if (std::string_view(locale) == "en_US") {
        EXPECT_EQ(shown, reason.english);
      } else if (std::string_view(locale) == "de_DE") {
        EXPECT_EQ(shown, reason.german);
      } else {
        EXPECT_NE(shown, reason.chinese) << "untranslated";
        EXPECT_FALSE(shown.empty());
      }
    }
  }
}

// The width a key gives its caption, at its size and font scaled by scale.
struct Fit {
  int caption_width;
  int room;
};
// Works out the fit at a scale without running at it, by enlarging the key's font and size and
// asking the style how much of that rectangle is left for contents.
Fit FitOf(const QPushButton& key, int scale) {
  QFont font = key.font();
  // Needs a font set in pixels. For one set in points pixelSize() is -1, which cannot be scaled,
  // so the test asserts a positive size first.
  font.setPixelSize(font.pixelSize() * scale);
  QStyleOptionButton option;
  option.initFrom(&key);
  // Must follow initFrom, which fills in the key's unscaled rectangle. A key 40 wide is measured
  // as 80 at scale 2.
  option.rect = QRect(QPoint(0, 0), key.size() * scale);
  const QRect contents = key.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &key);
  return {QFontMetrics(font).horizontalAdvance(key.text()), contents.width()};
}

TEST(ControlNamesTest, EveryTranslatedCaptionFitsItsKeyAtOneAndTwoTimes) {
  for (const Language& row : Languages()) {
    SCOPED_TRACE(row.locale);
    const WithLocale language(row.locale);
    const MainWindow window;
    // These four keys carry translated captions of different lengths, such as ВОСЬМ beside OCT,
    // while digit and letter keys read the same in every language.
    for (const Control key :
         {Control::二进制, Control::八进制, Control::十进制, Control::十六进制}) {
      const auto& button = *Find<QPushButton>(window, key);
      ASSERT_GT(button.font().pixelSize(), 0) << "the base key font is set in pixels";
      for (const int scale : {1, 2}) {
        SCOPED_TRACE(Utf8(button.text()) + " at " + std::to_string(scale) + "x");
        const Fit fit = FitOf(button, scale);
        // A caption exactly as wide as the room still fits.
        EXPECT_LE(fit.caption_width, fit.room);
      }
    }
  }
}

}  // namespace
}  // namespace quorvix::ui
