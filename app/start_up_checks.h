// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program needs of its process and of its display before the window
// system starts, and the one line that says which need is not met and how to
// meet it. No Qt: these checks run before the QApplication is made, so that a
// limit Qt would run into later (and then fail with a misleading message, a
// frozen window or a crash) is named first. The limits were measured; see
// docs/behaviour.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorvix::app {

// A screen shallower than this has no true-colour visual for the styles'
// pixmaps to be drawn with.
inline constexpr int kLeastScreenDepth = 15;
// The range of a scale factor (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS): the
// 244 x 278 window from 61 x 70 to 1952 x 2224 pixels.
inline constexpr double kLeastScaleFactor = 0.25;
inline constexpr double kGreatestScaleFactor = 8.0;

// The soft limits of the process in the units ulimit shows them (KiB for
// the address space and the stack); nullopt for an unlimited one.
struct ProcessLimits {
  std::optional<std::uint64_t> address_space_kib;
  std::optional<std::uint64_t> open_files;
  std::optional<std::uint64_t> stack_kib;
};

// The limits this process runs under (getrlimit).
ProcessLimits CurrentLimits();

// The line for the first limit that is too small (open files, then stack,
// then address space); nullopt when all suffice. The address space needed
// does not grow with the stack limit: every thread but the main one has a
// stack of kThreadStackBytes (app/thread_stacks.h).
std::optional<std::string> LimitsFailureLine(const ProcessLimits& limits);

// The line for a scale factor that is not a number from kLeastScaleFactor to
// kGreatestScaleFactor: QT_SCALE_FACTOR, or any entry of
// QT_SCREEN_SCALE_FACTORS ("2;1.5" or "name=2;..."). nullptr or "" is unset.
std::optional<std::string> ScaleFactorFailureLine(const char* scale_factor,
                                                  const char* screen_scale_factors);

// True when Qt will open an X display: QT_QPA_PLATFORM chooses xcb first, or
// is unset outside a Wayland session. nullptr is unset.
bool UsesXDisplay(const char* platform, const char* wayland_display, const char* session_type);

// What an X server said to a connection of our own.
struct XServerAnswer {
  // The server accepted the connection.
  bool connected = false;
  // Its reason for refusing it ("Maximum number of clients reached"); empty
  // when it accepted, or when nothing answered at all.
  std::string refusal;
  int screen = 0;   // the screen DISPLAY names
  int screens = 0;  // how many the server has
  int depth = 0;    // the root depth of that screen, when it exists
};

// Connects to display (DISPLAY's form), notes the answer and disconnects.
XServerAnswer AskXServer(const char* display);

// The line for an X server that refused us, a screen it does not have, or a
// screen too shallow; nullopt when the display will do, or when no server
// answered (Qt then says so itself).
std::optional<std::string> XServerFailureLine(const std::string& display,
                                              const XServerAnswer& answer);

// All the checks on this process's limits and environment, in that order
// (limits, scale factors, the font configuration, and when Qt will open an X
// display the X authority file and the server); the first failure's line,
// without the program's name.
std::optional<std::string> StartUpFailureLine();

}  // namespace quorvix::app
