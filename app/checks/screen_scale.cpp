// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/checks/screen_scale.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/checks/start_up_checks.h"
#include "ui/tables/layout_table.h"
#include "ui/window/x11_connection.h"

namespace quorvix::app {
namespace {

// Qt's own logical DPI, at which the scale from a DPI is 1.
constexpr double kBaseDpi = 96;
// A ratio this close to a limit is at it (QT_SCALE_FACTOR=8 is 8).
constexpr double kTolerance = 1e-6;

// A setting that made the scale, and how to bring the scale to a limit by it.
struct Source {
  QString named;  // "QT_FONT_DPI=500"
  // The fix for a scale that must become change times what it is: at most
  // (lower) or at least the limit, which scale reads "at most 3.67".
  std::function<QString(double change, bool lower, const QString& scale)> fix;
};

QString Bound(bool lower) { return lower ? QStringLiteral("at most") : QStringLiteral("at least"); }

// value times change, cut towards the limit to keep within it.
double Toward(double value, double change, bool lower, double step) {
  const double exact = value * change / step;
  return (lower ? std::floor(exact + kTolerance) : std::ceil(exact - kTolerance)) * step;
}

QString Number(double value, int decimals) {
  QString text = QString::number(value, 'f', decimals);
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
  }
  return text;
}

// The settings that made the scale, in the order Qt applies them: the global
// factor, then the screen's factor, which stands in for the DPI's.
std::vector<Source> SourcesOf(const ScaleSettings& settings) {
  std::vector<Source> sources;
  bool known = false;
  const double factor = settings.scale_factor.trimmed().toDouble(&known);
  if (known && std::abs(factor - 1) > kTolerance) {
    sources.push_back({QStringLiteral("QT_SCALE_FACTOR=") + settings.scale_factor,
                       [factor](double change, bool lower, const QString&) {
                         return QStringLiteral("set QT_SCALE_FACTOR to %1 %2")
                             .arg(Bound(lower), Number(Toward(factor, change, lower, 0.01), 2));
                       }});
  }
  const QString screen_factors = settings.screen_scale_factors.trimmed();
  if (!screen_factors.isEmpty()) {
    // One factor for every screen, or one per screen ("DP-1=2;HDMI-1=1").
    const double single = screen_factors.toDouble(&known);
    sources.push_back({QStringLiteral("QT_SCREEN_SCALE_FACTORS=") + settings.screen_scale_factors,
                       [single, known](double change, bool lower, const QString& scale) {
                         if (!known) {
                           return QStringLiteral(
                                      "change the screen's factor in QT_SCREEN_SCALE_FACTORS so "
                                      "that the scale is %1")
                               .arg(scale);
                         }
                         return QStringLiteral("set QT_SCREEN_SCALE_FACTORS to %1 %2")
                             .arg(Bound(lower), Number(Toward(single, change, lower, 0.01), 2));
                       }});
    return sources;
  }
  if (!settings.dpi_scaling) return sources;
  const int font_dpi = settings.font_dpi.trimmed().toInt(&known);
  if (known && font_dpi > 0) {
    sources.push_back({QStringLiteral("QT_FONT_DPI=") + settings.font_dpi,
                       [font_dpi](double change, bool lower, const QString&) {
                         return QStringLiteral("unset QT_FONT_DPI or set it to %1 %2")
                             .arg(Bound(lower), Number(Toward(font_dpi, change, lower, 1), 0));
                       }});
  } else if (settings.physical_dpi) {
    sources.push_back(
        {QStringLiteral("QT_USE_PHYSICAL_DPI (the screen's physical DPI)"),
         [](double, bool, const QString&) { return QStringLiteral("unset QT_USE_PHYSICAL_DPI"); }});
  } else if (settings.xft_dpi && *settings.xft_dpi > 0 && *settings.xft_dpi != kBaseDpi) {
    const int dpi = *settings.xft_dpi;
    sources.push_back({QStringLiteral("Xft.dpi: %1 (an X resource)").arg(dpi),
                       [dpi](double change, bool lower, const QString&) {
                         return QStringLiteral("set Xft.dpi to %1 %2 (xrdb -merge), or remove it")
                             .arg(Bound(lower), Number(Toward(dpi, change, lower, 1), 0));
                       }});
  }
  return sources;
}

// Xft.dpi as Qt reads it from the RESOURCE_MANAGER property of the root
// window ("Xft.dpi:\t192"); nullopt when unset or not on X11.
std::optional<int> XftDpi() {
  xcb_connection_t* connection = ui::X11Connection();
  if (connection == nullptr) return std::nullopt;
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const xcb_screen_iterator_t screen = xcb_setup_roots_iterator(setup);
  if (screen.rem == 0) return std::nullopt;
  QByteArray resources;
  // In pieces of 8192 words, as Qt reads it, up to 1 MiB.
  for (uint32_t offset = 0; offset < 262144;) {
    const ui::XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, screen.data->root, XCB_ATOM_RESOURCE_MANAGER,
                         XCB_ATOM_STRING, offset, 8192),
        nullptr));
    if (reply == nullptr || reply->format != 8) break;
    const int length = xcb_get_property_value_length(reply.get());
    resources.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
    offset += static_cast<uint32_t>(length) / 4;
    if (reply->bytes_after == 0 || length == 0) break;
  }
  std::optional<int> dpi;
  for (const QByteArray& line : resources.split('\n')) {
    if (!line.startsWith("Xft.dpi:\t")) continue;
    bool read = false;
    const int value = line.mid(9).toInt(&read);
    if (read) dpi = value;
  }
  return dpi;
}

bool Fits(const ScreenAtScale& screen) {
  return screen.width >= ui::kOuterWidth && screen.height >= ui::kOuterHeight;
}

bool WillDo(const ScreenAtScale& screen) {
  return screen.ratio <= kGreatestScaleFactor + kTolerance &&
         screen.ratio >= kLeastScaleFactor - kTolerance && Fits(screen);
}

}  // namespace

std::optional<QString> ScaleFailureLine(const ScaleSettings& settings,
                                        const ScreenAtScale& screen) {
  if (WillDo(screen)) return std::nullopt;
  const double ratio = screen.ratio;
  // The greatest ratio at which the window fits: a screen's size in
  // device-independent pixels is rounded, so it may be half a pixel less.
  const double fitting = ratio * std::min((screen.width - 0.5) / ui::kOuterWidth,
                                          (screen.height - 0.5) / ui::kOuterHeight);
  // What is wrong, with %1 for the window's size in pixels.
  QString fault;
  double limit = 0;
  if (ratio > kGreatestScaleFactor + kTolerance) {
    fault = QStringLiteral("above 8, the greatest scale (the window would be %1)");
    limit = std::min(kGreatestScaleFactor, fitting);
  } else if (ratio < kLeastScaleFactor - kTolerance) {
    fault = QStringLiteral("below 0.25, the least scale (the window would be %1)");
    limit = kLeastScaleFactor;
  } else {
    fault = QStringLiteral("at which the window (%1) is larger than the screen");
    limit = std::max(kLeastScaleFactor, fitting);
  }
  const QString window = QStringLiteral("%1 x %2 pixels")
                             .arg(std::lround(ui::kOuterWidth * ratio))
                             .arg(std::lround(ui::kOuterHeight * ratio));
  const bool lower = limit < ratio;
  const double change = limit / ratio;
  const QString scale =
      Bound(lower) + QLatin1Char(' ') + Number(Toward(ratio, change, lower, 0.01), 2);
  const std::vector<Source> sources = SourcesOf(settings);
  QString named;
  QString fix;
  if (sources.empty()) {
    if (settings.wayland) named = QStringLiteral("the Wayland compositor's scale for the screen");
    fix = settings.wayland ? QStringLiteral("set the screen's scale in the compositor to %1 %2")
                                 .arg(Bound(lower), Number(Toward(ratio, change, lower, 1), 0))
                           : QStringLiteral("set QT_SCALE_FACTOR to %1").arg(scale);
  } else if (sources.size() == 1) {
    named = sources.front().named;
    fix = sources.front().fix(change, lower, scale);
  } else {
    QStringList names;
    for (const Source& source : sources) names.append(source.named);
    named = names.join(QStringLiteral(" with "));
    fix = QStringLiteral("change them so that the scale is %1").arg(scale);
  }
  const QString given = named.isEmpty()
                            ? QStringLiteral("the scale is %1").arg(Number(ratio, 2))
                            : QStringLiteral("%1 gives a scale of %2").arg(named, Number(ratio, 2));
  return QStringLiteral("%1, %2; %3").arg(given, fault.arg(window), fix);
}

ScaleSettings CurrentScaleSettings() {
  return {.scale_factor = qEnvironmentVariable("QT_SCALE_FACTOR"),
          .screen_scale_factors = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS"),
          .font_dpi = qEnvironmentVariable("QT_FONT_DPI"),
          .xft_dpi = XftDpi(),
          .physical_dpi = qEnvironmentVariableIntValue("QT_USE_PHYSICAL_DPI") != 0,
          .dpi_scaling = !qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING") ||
                         qEnvironmentVariableIntValue("QT_ENABLE_HIGHDPI_SCALING") != 0,
          .wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"))};
}

std::optional<QString> WindowScaleFailureLine() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return std::nullopt;
  const QSize size = screen->geometry().size();
  const ScreenAtScale at{
      .ratio = screen->devicePixelRatio(), .width = size.width(), .height = size.height()};
  // The settings, the X resources among them, are asked only for a line.
  if (WillDo(at)) return std::nullopt;
  return ScaleFailureLine(CurrentScaleSettings(), at);
}

}  // namespace quorvix::app
