// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program needs of its process, of the files the environment names
// for the libraries and of its display, checked before Qt starts, and the one
// line that names a need not met and its fix. No Qt; it does not check what
// the files say. The needs and their measures are in docs/behaviour.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorvix::app {

// All the checks below, in this order: limits, scale factors, the font
// configuration, and when Qt will open an X display the X authority file and
// the server; the first failure's line, without the program's name.
std::optional<std::string> StartUpFailureLine();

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
// stack of kThreadStackBytes (app/process/process_setup.h).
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

// The files that settings of the environment name for the libraries: a named
// pipe there blocks the library that reads it for ever, a device or a huge
// file makes it read without end. The most such a file may hold: more than any
// configuration or authority file holds (Debian's largest font configuration
// file is 42 KB), and little enough to be read whole.
inline constexpr std::uint64_t kMostSettingFileBytes = 16 * 1024 * 1024;

// What a path names, for reading it (stat follows links; only a regular file
// is opened, without blocking, to see that it can be read). The kinds' order
// is that of their names in the lines.
struct FileLook {
  enum class Kind {
    kNone,
    kRegular,
    kDirectory,
    kNamedPipe,
    kCharacterDevice,
    kBlockDevice,
    kSocket,
    kOther
  };
  Kind kind = Kind::kNone;
  std::uint64_t bytes = 0;  // of a regular file
  int open_error = 0;       // errno of opening a regular file for reading, 0 when it opens
};
FileLook LookAt(const std::string& path);

// The file fontconfig takes its configuration from, found as fontconfig finds
// it: FONTCONFIG_FILE, else "fonts.conf"; an absolute name as it is, "~..."
// under home, any other in each directory of FONTCONFIG_PATH (colon-separated)
// and then /etc/fonts, the first the process may read (access). nullopt when
// there is none: fontconfig then falls back on a configuration of its own, and
// the program runs with it. nullptr is unset.
std::optional<std::string> FontConfigurationFile(const char* file, const char* path,
                                                 const char* home);

// The line for a font configuration that FONTCONFIG_FILE or FONTCONFIG_PATH
// leads to and that is not a readable regular file of at most
// kMostSettingFileBytes; nullopt when both are unset, when it will do, and when
// there is none.
std::optional<std::string> FontConfigurationFailureLine(const char* file, const char* path,
                                                        const char* home);

// The line for an X authority file (XAUTHORITY, else home's .Xauthority) that
// is there but is not a regular file of at most kMostSettingFileBytes; nullopt
// when it will do, and when there is none or it cannot be read (the X library
// then offers no cookie, and the server decides). An empty XAUTHORITY names
// no file.
std::optional<std::string> XAuthorityFailureLine(const char* xauthority, const char* home);

}  // namespace quorvix::app
