// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/frame_fit.h"

#include <gtest/gtest.h>

#include <QMargins>
#include <QSize>
#include <string>

#include "core/control.h"
#include "ui/tables/layout_table.h"

namespace quorvix::ui {
namespace {

// Checks the client size worked out for a range of window frames, then checks against the layout
// table that the smallest such size still has room for every control on the pages. The second test
// ties the two minimum constants to the layout, so moving or enlarging a key can make it fail.
TEST(FrameFitTest, TheClientIsTheOuterSizeLessTheFrameButShowsThePagesWhole) {
  struct Case {
    const char* frame_kind;
    QMargins frame;  // left, top, right, bottom
    QSize client;
  };
  // Width and height are limited separately. With {1, 40, 1, 1} the width is 244 - 2 = 242, while
  // the height, 278 - 41 = 237, is raised to 247.
  const Case cases[] = {
      {"no frame", {0, 0, 0, 0}, {244, 278}},
      {"openbox: 1-pixel border, 20-pixel caption", {1, 20, 1, 1}, {242, 257}},
      {"a frame that just fits", {2, 28, 2, 3}, {240, 247}},
      {"Qt's Wayland decoration: 3-pixel border, 30-pixel title", {3, 30, 3, 3}, {240, 247}},
      {"a thick frame: the outer size grows", {20, 60, 20, 20}, {240, 247}},
      {"thin sides, tall caption", {1, 40, 1, 1}, {242, 247}},
      {"thick sides, no caption", {10, 0, 10, 0}, {240, 278}},
      {"negative margins count as none", {-5, -5, -5, -5}, {244, 278}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame_kind);
    EXPECT_EQ(ClientSizeWithin(c.frame), c.client);
  }
}

TEST(FrameFitTest, ThePagesWholeMinimumHoldsTheKeyPages) {
  // The key page's strips reach the right edge, its keys the bottom.
  for (const LayoutRecord& record : LayoutTable()) {
    if (record.parent != core::Control::选择夹1) continue;
    SCOPED_TRACE(std::string(core::ControlNameBytes(record.control)));
    // Rectangles of the page controls are relative to 选择夹1, so its own offset is added.
    const Rect page = LayoutOf(core::Control::选择夹1).rect;
    EXPECT_LE(page.left + record.rect.left + record.rect.width, kPagesWholeWidth);
    EXPECT_LE(page.top + record.rect.top + record.rect.height, kPagesWholeHeight);
  }
}

}  // namespace
}  // namespace quorvix::ui
