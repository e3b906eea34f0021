// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The needs checked before the window system starts: which limit, scale
// factor or display fails, and the line that names it and its fix.
#include "app/start_up_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvix::app {
namespace {

// This is 8 MiB, far above the 256 KiB that the program needs, so rows that use it can fail only
// through another limit.
constexpr std::uint64_t kDefaultStackKib = 8192;

TEST(StartUpChecksTest, ALimitBelowWhatTheProgramNeedsIsNamedWithItsUlimit) {
  struct Case {
    const char* name;
    ProcessLimits limits;
    std::optional<std::string> line;
  };
  // An empty optional means that the resource is unlimited, as ulimit reports it, and must pass
  // every check.
  const ProcessLimits enough{
      .address_space_kib = std::nullopt, .open_files = 1024, .stack_kib = kDefaultStackKib};
  // The least values are inclusive: 32 files and 143360 KiB (140 MiB) pass, 31 files and 143359
  // KiB fail. The sizes in the lines are in KiB, the unit of ulimit -s and -v in common shells, so
  // the number can be typed as it stands. The last row breaks all three limits and still expects a
  // single line, the one about files.
  const Case cases[] = {
      {"a desktop's usual limits", enough, std::nullopt},
      {"nothing limited", {}, std::nullopt},
      {"each at its least",
       {.address_space_kib = 143360, .open_files = 32, .stack_kib = 256},
       std::nullopt},
      {"4 open files",
       {.address_space_kib = std::nullopt, .open_files = 4, .stack_kib = kDefaultStackKib},
       "too few file descriptors: the limit is 4 open files and the program needs 32 open files; "
       "raise it with ulimit -n 32"},
      {"one file short",
       {.address_space_kib = std::nullopt, .open_files = 31, .stack_kib = kDefaultStackKib},
       "too few file descriptors: the limit is 31 open files and the program needs 32 open "
       "files; raise it with ulimit -n 32"},
      {"a 64 KiB stack",
       {.address_space_kib = std::nullopt, .open_files = 1024, .stack_kib = 64},
       "too small a stack: the limit is 64 KiB and the program needs 256 KiB; raise it with "
       "ulimit -s 256"},
      {"100 MiB of address space",
       {.address_space_kib = 102400, .open_files = 1024, .stack_kib = kDefaultStackKib},
       "too little address space: the limit is 102400 KiB and the program needs 143360 KiB; "
       "raise it with ulimit -v 143360"},
      {"one KiB of address space short, with an unlimited stack",
       {.address_space_kib = 143359, .open_files = 1024, .stack_kib = std::nullopt},
       "too little address space: the limit is 143359 KiB and the program needs 143360 KiB; "
       "raise it with ulimit -v 143360"},
      {"a 64 MiB stack limit does not raise the address space needed",
       {.address_space_kib = 143360, .open_files = 1024, .stack_kib = 65536},
       std::nullopt},
      {"all too small: the files are named first",
       {.address_space_kib = 1024, .open_files = 3, .stack_kib = 16},
       "too few file descriptors: the limit is 3 open files and the program needs 32 open files; "
       "raise it with ulimit -n 32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LimitsFailureLine(c.limits), c.line);
  }
}

// Both ends belong to the range: 0.25 and 8 pass, while 0.2499 and 8.01 are refused.
TEST(StartUpChecksTest, AScaleFactorOutside025To8IsNamed) {
  struct Case {
    // A null pointer stands for an unset variable. An empty string is expected to behave the same,
    // as the second row shows.
    const char* scale_factor;
    const char* screen_scale_factors;
    std::optional<std::string> line;
  };
  // Both variables share this wording of the range, though the text before it differs: one line
  // speaks of the variable itself, the other of each screen.
  const std::string range = "a number from 0.25 to 8";
  // Blanks around the number and a plus sign are accepted, but leftover characters as in 2x are
  // not. The nan row matters because comparisons with NaN are false, so a check for "below 0.25 or
  // above 8" would let it through. Screen factors are split at semicolons, with an optional name
  // before the equals sign; a trailing semicolon adds nothing. The last row has two bad variables
  // and expects QT_SCALE_FACTOR to be named first.
  const Case cases[] = {
      {nullptr, nullptr, std::nullopt},
      {"", "", std::nullopt},
      {"1", nullptr, std::nullopt},
      {"0.25", nullptr, std::nullopt},
      {" 8 ", nullptr, std::nullopt},
      {"+1.5", nullptr, std::nullopt},
      {"0", nullptr, "QT_SCALE_FACTOR=0 is not a scale factor: unset it or set it to " + range},
      {"0.00001", nullptr,
       "QT_SCALE_FACTOR=0.00001 is not a scale factor: unset it or set it to " + range},
      {"0.2499", nullptr,
       "QT_SCALE_FACTOR=0.2499 is not a scale factor: unset it or set it to " + range},
      {"8.01", nullptr,
       "QT_SCALE_FACTOR=8.01 is not a scale factor: unset it or set it to " + range},
      {"1000", nullptr,
       "QT_SCALE_FACTOR=1000 is not a scale factor: unset it or set it to " + range},
      {"-1", nullptr, "QT_SCALE_FACTOR=-1 is not a scale factor: unset it or set it to " + range},
      {"nan", nullptr, "QT_SCALE_FACTOR=nan is not a scale factor: unset it or set it to " + range},
      {"inf", nullptr, "QT_SCALE_FACTOR=inf is not a scale factor: unset it or set it to " + range},
      {"2x", nullptr, "QT_SCALE_FACTOR=2x is not a scale factor: unset it or set it to " + range},
      {nullptr, "2;1.5", std::nullopt},
      {nullptr, "DP-1=2;HDMI-1=1;", std::nullopt},
      {nullptr, "DP-1=2;HDMI-1=0",
       "QT_SCREEN_SCALE_FACTORS=DP-1=2;HDMI-1=0 holds HDMI-1=0, not a scale factor: unset it or "
       "give each screen " +
           range},
      {nullptr, "inf",
       "QT_SCREEN_SCALE_FACTORS=inf holds inf, not a scale factor: unset it or give each screen " +
           range},
      {"0", "inf", "QT_SCALE_FACTOR=0 is not a scale factor: unset it or set it to " + range},
  };
  for (const Case& c : cases) {
    // Building a std::string from a null pointer is undefined, so unset values are replaced before
    // they are joined.
    SCOPED_TRACE(std::string(c.scale_factor == nullptr ? "(unset)" : c.scale_factor) + " / " +
                 (c.screen_scale_factors == nullptr ? "(unset)" : c.screen_scale_factors));
    EXPECT_EQ(ScaleFactorFailureLine(c.scale_factor, c.screen_scale_factors), c.line);
  }
}

TEST(StartUpChecksTest, TheXDisplayIsLookedAtOnlyWhenQtWillOpenIt) {
  struct Case {
    const char* platform;
    const char* wayland_display;
    const char* session_type;
    bool uses_x;
  };
  // A platform that is set decides alone: xcb uses X even in a Wayland session. The Wayland
  // display and session type count when the platform is null or empty. Options after a colon are
  // ignored, the first name of a semicolon list counts, and the name must match whole, so xcbx is
  // not xcb.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, true},       {"", "", "x11", true},
      {"xcb", "wayland-0", "wayland", true},   {"xcb:nograb", nullptr, nullptr, true},
      {"xcb;wayland", nullptr, nullptr, true}, {"wayland;xcb", nullptr, nullptr, false},
      {"offscreen", nullptr, nullptr, false},  {"linuxfb", nullptr, nullptr, false},
      {"xcbx", nullptr, nullptr, false},       {nullptr, "wayland-0", nullptr, false},
      {nullptr, nullptr, "wayland", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.platform == nullptr ? "(unset)" : c.platform) + " / " +
                 (c.wayland_display == nullptr ? "(unset)" : c.wayland_display) + " / " +
                 (c.session_type == nullptr ? "(unset)" : c.session_type));
    EXPECT_EQ(UsesXDisplay(c.platform, c.wayland_display, c.session_type), c.uses_x);
  }
}

// The answer is passed in as plain data, so these rows cover refusals, missing screens and shallow
// depths without a running X server.
TEST(StartUpChecksTest, AnXServerThatWillNotDoIsNamedWithWhatItSaid) {
  struct Case {
    const char* name;
    const char* display;
    // Two kinds of failure share connected = false: an empty refusal means that nobody answered,
    // and a text means that a server replied and turned the program away.
    XServerAnswer answer;
    std::optional<std::string> line;
  };
  // The refusal text selects the advice: client limit, authorization, or a general hint for
  // anything else. Screens count from 0, so screen 2 of two is already past the end. The suggested
  // display swaps only the screen part for 0: example.org:1.2 becomes example.org:1.0, and the dot
  // in the host name must survive. The rows with a missing screen also have depth 0, yet their
  // line is about the screen, so that check has to come before the one for depth.
  const Case cases[] = {
      {"a screen of depth 24",
       ":5",
       {.connected = true, .refusal = "", .screen = 0, .screens = 1, .depth = 24},
       std::nullopt},
      {"a screen of depth 15",
       ":5",
       {.connected = true, .refusal = "", .screen = 0, .screens = 1, .depth = 15},
       std::nullopt},
      {"nobody answers: Qt says so itself",
       ":4711",
       {.connected = false, .refusal = "", .screen = 0, .screens = 0, .depth = 0},
       std::nullopt},
      {"the client limit",
       ":5",
       {.connected = false,
        .refusal = "Maximum number of clients reached",
        .screen = 0,
        .screens = 0,
        .depth = 0},
       "the X server at :5 refused the connection (Maximum number of clients reached); close "
       "other programs on that display, or start the X server with a higher client limit "
       "(-maxclients)"},
      {"no cookie",
       "host:0",
       {.connected = false,
        .refusal = "Authorization required, but no authorization protocol specified",
        .screen = 0,
        .screens = 0,
        .depth = 0},
       "the X server at host:0 refused the connection (Authorization required, but no "
       "authorization protocol specified); let the program in (XAUTHORITY naming the display's "
       "cookie, or xhost)"},
      {"another refusal",
       ":5",
       {.connected = false, .refusal = "Server is busy", .screen = 0, .screens = 0, .depth = 0},
       "the X server at :5 refused the connection (Server is busy); set DISPLAY to an X server "
       "that accepts the program"},
      {"screen 7 of one",
       ":5.7",
       {.connected = true, .refusal = "", .screen = 7, .screens = 1, .depth = 0},
       "the X server at :5.7 has no screen 7 (its screens are 0 to 0); set DISPLAY to :5.0"},
      {"screen 2 of two on a host",
       "example.org:1.2",
       {.connected = true, .refusal = "", .screen = 2, .screens = 2, .depth = 0},
       "the X server at example.org:1.2 has no screen 2 (its screens are 0 to 1); set DISPLAY "
       "to example.org:1.0"},
      {"depth 8",
       ":5",
       {.connected = true, .refusal = "", .screen = 0, .screens = 1, .depth = 8},
       "the screen 0 of the X server at :5 is 8 bits deep, too shallow to draw on: the program "
       "needs a depth of 15 or more; run the X server at depth 24 (Xvfb -screen 0 WxHx24) or set "
       "DISPLAY to a deeper screen"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(XServerFailureLine(c.display, c.answer), c.line);
  }
}

// Unlike the table above, this goes through a real connection attempt. X servers use TCP port 6000
// plus the display number, here 70999 and past the highest port 65535, so no ordinary server uses
// this display.
TEST(StartUpChecksTest, ADisplayWithNoServerBehindItGivesNoAnswerAndNoRefusal) {
  // No socket is there for display 64999; the check then leaves the word to Qt.
  const XServerAnswer answer = AskXServer(":64999");
  EXPECT_FALSE(answer.connected);
  EXPECT_EQ(answer.refusal, "");
  // The real answer is fed on to the line function, which ties the two together: what AskXServer
  // reports for a silent display must be what XServerFailureLine passes over.
  EXPECT_EQ(XServerFailureLine(":64999", answer), std::nullopt);
}

}  // namespace
}  // namespace quorvix::app
