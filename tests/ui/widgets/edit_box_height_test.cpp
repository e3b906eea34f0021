// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An edit box lower than the cell of "吴" in its font grows to that cell plus
// twice the frame. The height comes from the fonts' metrics; here it is held
// to what laying out "吴" gives, at every size a box could have.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QStyle>
#include <algorithm>
#include <string>

#include "ui/widgets/edit_box.h"

namespace quorvix::ui {
namespace {

int LaidOutHeight(const EditBox& box) {
  const int cell = QFontMetrics(box.font()).size(Qt::TextSingleLine, QStringLiteral("吴")).height();
  return cell + 2 * box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
}

TEST(EditBoxHeightTest, TheCellOfTheFontsIsTheCellOfTheLaidOutCharacter) {
  EditBox box;
  for (const QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
    for (int pixels = 6; pixels <= 48; ++pixels) {
      QFont font = box.font();
      font.setPixelSize(pixels);
      font.setWeight(weight);
      box.setFont(font);
      SCOPED_TRACE(std::to_string(pixels) + " px, weight " + std::to_string(weight));
      const int laid_out = LaidOutHeight(box);
      EXPECT_EQ(box.HeightFor(0), laid_out);
      // A box as high as the cell, or higher, keeps its height.
      EXPECT_EQ(box.HeightFor(laid_out), laid_out);
      EXPECT_EQ(box.HeightFor(laid_out + 7), laid_out + 7);
      EXPECT_EQ(box.HeightFor(laid_out - 1), laid_out);
    }
  }
}

}  // namespace
}  // namespace quorvix::ui
