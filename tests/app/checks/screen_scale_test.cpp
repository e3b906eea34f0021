// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scale the window would be drawn at, checked once Qt is up: which scales
// will not do (above 8, below 0.25, or a window larger than its screen), which
// setting the line names for it, and how far it says to change that setting.
// The screens are as Qt gives them: the device-pixel ratio, and the size in
// device-independent pixels, which Qt rounds.
#include "app/checks/screen_scale.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvix::app {
namespace {

// A screen of width x height device pixels at ratio, as Qt has it.
ScreenAtScale Screen(int width, int height, double ratio) {
  // The division runs in floating point and rounds to the nearest integer, so the size in device
  // pixels can't be recovered exactly from the result. For example, 1280 x 1024 at 500.0 / 96
  // becomes 246 x 197, from 245.76 and 196.61. The limits expected below depend on this rounding.
  return {.ratio = ratio,
          .width = static_cast<int>(std::lround(width / ratio)),
          .height = static_cast<int>(std::lround(height / ratio))};
}

// Each row passes the settings and the resulting screen to ScaleFailureLine and compares the whole
// sentence, so a change of wording, rounding or blamed setting fails here.
TEST(ScreenScaleTest, AScaleThatWillNotDoIsNamedWithTheSettingThatMadeIt) {
  struct Case {
    const char* name;
    // The settings don't produce the screen's ratio here. Each row must keep the two in step by
    // hand, as with font_dpi "500" beside 500.0 / 96, or scale_factor "8" and screen_scale_factors
    // "2" beside 16.
    ScaleSettings settings;
    ScreenAtScale screen;
    // An empty optional means the scale will do and no line is expected.
    std::optional<std::string> line;
  };
  // The window is 244 x 278 at scale 1, so scale 8 makes it 1952 x 2224. The suggested limits
  // allow for half a pixel of rounding in the screen's size: 1024 at ratio 8 is 128, and (128 -
  // 0.5) * 8 / 278 = 3.669, cut to 3.66, where 1024 / 278 would give 3.68. For a DPI setting the
  // limit is multiplied by 96: (197 - 0.5) * 5.2083 / 278 * 96 is about 353.4, hence 353. The
  // limits are cut, not rounded up, so that following the advice still leaves the window fitting.
  const Case cases[] = {
      {"nothing set", {}, Screen(1280, 1024, 1), std::nullopt},
      {"QT_SCALE_FACTOR=8 where the window fits",
       {.scale_factor = "8"},
       Screen(2048, 2304, 8),
       std::nullopt},
      {"QT_SCALE_FACTOR=0.25", {.scale_factor = "0.25"}, Screen(1280, 1024, 0.25), std::nullopt},
      {"Xft.dpi: 192", {.xft_dpi = 192}, Screen(1280, 1024, 2), std::nullopt},
      {"Wayland at 2", {.wayland = true}, Screen(1024, 768, 2), std::nullopt},
      {"QT_SCALE_FACTOR=8 on 1280 x 1024",
       {.scale_factor = "8"},
       Screen(1280, 1024, 8),
       "QT_SCALE_FACTOR=8 gives a scale of 8, at which the window (1952 x 2224 pixels) is larger "
       "than the screen; set QT_SCALE_FACTOR to at most 3.66"},
      {"QT_FONT_DPI=500 on 1280 x 1024",
       {.font_dpi = "500"},
       Screen(1280, 1024, 500.0 / 96),
       "QT_FONT_DPI=500 gives a scale of 5.21, at which the window (1271 x 1448 pixels) is "
       "larger than the screen; unset QT_FONT_DPI or set it to at most 353"},
      {"QT_FONT_DPI=10000",
       {.font_dpi = "10000"},
       Screen(1280, 1024, 10000.0 / 96),
       "QT_FONT_DPI=10000 gives a scale of 104.17, above 8, the greatest scale (the window would "
       "be 25417 x 28958 pixels); unset QT_FONT_DPI or set it to at most 341"},
      {"Xft.dpi: 10000",
       {.xft_dpi = 10000},
       Screen(1280, 1024, 10000.0 / 96),
       "Xft.dpi: 10000 (an X resource) gives a scale of 104.17, above 8, the greatest scale (the "
       "window would be 25417 x 28958 pixels); set Xft.dpi to at most 341 (xrdb -merge), or "
       "remove it"},
      {"QT_FONT_DPI stands in for Xft.dpi",
       {.font_dpi = "500", .xft_dpi = 10000},
       Screen(1280, 1024, 500.0 / 96),
       "QT_FONT_DPI=500 gives a scale of 5.21, at which the window (1271 x 1448 pixels) is "
       "larger than the screen; unset QT_FONT_DPI or set it to at most 353"},
      {"a factor of 1 makes nothing",
       {.scale_factor = "1", .xft_dpi = 500},
       Screen(1280, 1024, 500.0 / 96),
       "Xft.dpi: 500 (an X resource) gives a scale of 5.21, at which the window (1271 x 1448 "
       "pixels) is larger than the screen; set Xft.dpi to at most 353 (xrdb -merge), or remove "
       "it"},
      {"QT_SCREEN_SCALE_FACTORS=5",
       {.screen_scale_factors = "5", .xft_dpi = 500},
       Screen(1280, 1024, 5),
       "QT_SCREEN_SCALE_FACTORS=5 gives a scale of 5, at which the window (1220 x 1390 pixels) "
       "is larger than the screen; set QT_SCREEN_SCALE_FACTORS to at most 3.67"},
      {"a screen's factor by name",
       {.screen_scale_factors = "DP-1=5"},
       Screen(1280, 1024, 5),
       "QT_SCREEN_SCALE_FACTORS=DP-1=5 gives a scale of 5, at which the window (1220 x 1390 "
       "pixels) is larger than the screen; change the screen's factor in "
       "QT_SCREEN_SCALE_FACTORS so that the scale is at most 3.67"},
      {"QT_SCALE_FACTOR=8 with QT_SCREEN_SCALE_FACTORS=2",
       {.scale_factor = "8", .screen_scale_factors = "2"},
       Screen(1280, 1024, 16),
       "QT_SCALE_FACTOR=8 with QT_SCREEN_SCALE_FACTORS=2 gives a scale of 16, above 8, the "
       "greatest scale (the window would be 3904 x 4448 pixels); change them so that the scale "
       "is at most 3.65"},
      {"below the least scale",
       {.scale_factor = "0.25", .screen_scale_factors = "0.8"},
       Screen(1280, 1024, 0.2),
       "QT_SCALE_FACTOR=0.25 with QT_SCREEN_SCALE_FACTORS=0.8 gives a scale of 0.2, below 0.25, "
       "the least scale (the window would be 49 x 56 pixels); change them so that the scale is "
       "at least 0.25"},
      {"QT_ENABLE_HIGHDPI_SCALING=0 leaves the DPI out",
       {.scale_factor = "8", .font_dpi = "500", .dpi_scaling = false},
       Screen(1280, 1024, 8),
       "QT_SCALE_FACTOR=8 gives a scale of 8, at which the window (1952 x 2224 pixels) is larger "
       "than the screen; set QT_SCALE_FACTOR to at most 3.66"},
      {"the physical DPI",
       {.xft_dpi = 192, .physical_dpi = true},
       Screen(1280, 1024, 4.5),
       "QT_USE_PHYSICAL_DPI (the screen's physical DPI) gives a scale of 4.5, at which the window "
       "(1098 x 1251 pixels) is larger than the screen; unset QT_USE_PHYSICAL_DPI"},
      {"Wayland at 10",
       {.wayland = true},
       {.ratio = 10, .width = 200, .height = 150},
       "the Wayland compositor's scale for the screen gives a scale of 10, above 8, the greatest "
       "scale (the window would be 2440 x 2780 pixels); set the screen's scale in the compositor "
       "to at most 5"},
      {"a screen smaller than the window",
       {},
       Screen(200, 200, 1),
       "the scale is 1, at which the window (244 x 278 pixels) is larger than the screen; set "
       "QT_SCALE_FACTOR to at most 0.71"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings choose which name the line blames, while the screen carries the measured ratio
    // and size.
    const std::optional<QString> line = ScaleFailureLine(c.settings, c.screen);
    // The QString is converted inside the optional, so "no line" stays distinct from an empty
    // line, and both sides have the same type to compare and print.
    EXPECT_EQ(line ? std::optional<std::string>(line->toStdString()) : std::nullopt, c.line);
  }
}

// At each limit, exactly: 8 and 0.25, and a screen just as large as the
// window.
TEST(ScreenScaleTest, TheLimitsThemselvesWillDo) {
  // The same settings serve the next three checks, including the one at ratio 8.01. That one fails
  // although the factor still reads "8", so the verdict follows the screen's ratio and not the
  // text of the setting.
  const ScaleSettings factor{.scale_factor = "8"};
  // A screen of 244 x 278 equals the window, and equality passes. The half pixel allowed for in
  // the suggested limits plays no part in this decision.
  EXPECT_EQ(ScaleFailureLine(factor, {.ratio = 8, .width = 244, .height = 278}), std::nullopt);
  // One pixel less in height is enough to fail, while the width still fits exactly.
  EXPECT_NE(ScaleFailureLine(factor, {.ratio = 8, .width = 244, .height = 277}), std::nullopt);
  // 500 x 500 leaves ample room for the window, so the ratio above 8 is the one thing that can
  // cause this failure.
  EXPECT_NE(ScaleFailureLine(factor, {.ratio = 8.01, .width = 500, .height = 500}), std::nullopt);
  EXPECT_EQ(
      ScaleFailureLine({.scale_factor = "0.25"}, {.ratio = 0.25, .width = 244, .height = 278}),
      std::nullopt);
  // The screen is far larger than the window here too, which isolates the lower limit: 0.24 fails
  // where 0.25 passed.
  EXPECT_NE(
      ScaleFailureLine({.scale_factor = "0.24"}, {.ratio = 0.24, .width = 999, .height = 999}),
      std::nullopt);
}

}  // namespace
}  // namespace quorvix::app
