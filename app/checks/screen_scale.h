// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scale the window will be drawn at, checked once the window system is up
// and before the window is built: from 0.25 to 8, with the window on its
// screen, or one line that names the setting that made it and how far to
// change it. It does not choose another scale (docs/behaviour.md says why).
#pragma once

#include <QString>
#include <optional>

namespace quorvix::app {

// What may have set the scale, as the environment and the window system say;
// empty or nullopt where unset.
struct ScaleSettings {
  QString scale_factor{};          // QT_SCALE_FACTOR
  QString screen_scale_factors{};  // QT_SCREEN_SCALE_FACTORS
  QString font_dpi{};              // QT_FONT_DPI
  std::optional<int> xft_dpi{};    // the X resource Xft.dpi
  bool physical_dpi = false;       // QT_USE_PHYSICAL_DPI set
  bool dpi_scaling = true;         // QT_ENABLE_HIGHDPI_SCALING not 0
  bool wayland = false;            // the platform is Wayland, whose compositor scales
};

// The window's screen at its scale: the device-pixel ratio and the screen's
// size in device-independent pixels, as Qt has them.
struct ScreenAtScale {
  double ratio = 1;
  int width = 0;
  int height = 0;
};

// The line for a scale below 0.25, above 8, or at which the window does not
// fit on the screen, naming the settings that made it and how far to change
// them; nullopt when the scale will do. Without the "quorvix: " prefix.
std::optional<QString> ScaleFailureLine(const ScaleSettings& settings, const ScreenAtScale& screen);

// The settings of this process and window system.
ScaleSettings CurrentScaleSettings();

// ScaleFailureLine for the screen the window will show on (the primary one).
std::optional<QString> WindowScaleFailureLine();

}  // namespace quorvix::app
