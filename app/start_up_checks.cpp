// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/start_up_checks.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "app/setting_files.h"
#include "app/thread_stacks.h"

namespace quorvix::app {
namespace {

// One limit the program needs.
struct Need {
  std::optional<std::uint64_t> ProcessLimits::*limit;
  const char* shortage;  // what the line opens with
  const char* unit;      // after a value
  const char* option;    // ulimit's option for it
  std::uint64_t least;
};

// Measured on the window mapped, painted and closed by Escape (docs/behaviour.md):
// it runs with 16 open files, a 64 KiB stack (56 KiB crashes) and some 100 MiB
// of address space, of which its 7 threads' stacks take 7 MiB (each has
// kThreadStackBytes, whatever the stack limit). The least values leave twice
// the files, four times the stack, and room for 12 threads beside 128 MiB.
constexpr std::array kNeeds = {
    Need{.limit = &ProcessLimits::open_files,
         .shortage = "too few file descriptors",
         .unit = " open files",
         .option = "-n",
         .least = 32},
    Need{.limit = &ProcessLimits::stack_kib,
         .shortage = "too small a stack",
         .unit = " KiB",
         .option = "-s",
         .least = 256},
    Need{.limit = &ProcessLimits::address_space_kib,
         .shortage = "too little address space",
         .unit = " KiB",
         .option = "-v",
         .least = 128 * 1024 + 12 * (kThreadStackBytes / 1024)},
};

std::optional<std::uint64_t> SoftLimit(int resource, std::uint64_t unit) {
  rlimit limit{};
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  return static_cast<std::uint64_t>(limit.rlim_cur) / unit;
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A scale factor is a whole decimal number; nan, inf and anything else fail.
bool IsSaneScaleFactor(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double factor = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(factor) &&
         factor >= kLeastScaleFactor && factor <= kGreatestScaleFactor;
}

constexpr const char* kFactorRange = "a number from 0.25 to 8";

const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? "" : value;
}

// What to do about a server's refusal, by the words it gives.
std::string FixForRefusal(std::string_view refusal) {
  if (refusal.find("Maximum number of clients") != std::string_view::npos) {
    return "close other programs on that display, or start the X server with a higher "
           "client limit (-maxclients)";
  }
  if (refusal.find("uthoriz") != std::string_view::npos) {
    return "let the program in (XAUTHORITY naming the display's cookie, or xhost)";
  }
  return "set DISPLAY to an X server that accepts the program";
}

// The display with its screen number dropped: ":5.7" gives ":5".
std::string WithoutScreen(const std::string& display) {
  const auto colon = display.rfind(':');
  const auto dot = display.find('.', colon == std::string::npos ? 0 : colon);
  return display.substr(0, dot);
}

}  // namespace

ProcessLimits CurrentLimits() {
  return {.address_space_kib = SoftLimit(RLIMIT_AS, 1024),
          .open_files = SoftLimit(RLIMIT_NOFILE, 1),
          .stack_kib = SoftLimit(RLIMIT_STACK, 1024)};
}

std::optional<std::string> LimitsFailureLine(const ProcessLimits& limits) {
  for (const Need& need : kNeeds) {
    const std::optional<std::uint64_t> limit = limits.*need.limit;
    if (!limit.has_value() || *limit >= need.least) continue;
    return std::string(need.shortage) + ": the limit is " + std::to_string(*limit) + need.unit +
           " and the program needs " + std::to_string(need.least) + need.unit +
           "; raise it with ulimit " + need.option + " " + std::to_string(need.least);
  }
  return std::nullopt;
}

std::optional<std::string> ScaleFactorFailureLine(const char* scale_factor,
                                                  const char* screen_scale_factors) {
  const std::string_view factor = scale_factor == nullptr ? "" : scale_factor;
  if (!Trimmed(factor).empty() && !IsSaneScaleFactor(factor)) {
    return "QT_SCALE_FACTOR=" + std::string(factor) +
           " is not a scale factor: unset it or set it to " + kFactorRange;
  }
  std::string_view factors = screen_scale_factors == nullptr ? "" : screen_scale_factors;
  while (!factors.empty()) {
    const std::string_view entry = factors.substr(0, factors.find(';'));
    factors.remove_prefix(std::min(factors.size(), entry.size() + 1));
    const auto equals = entry.rfind('=');
    const std::string_view value =
        equals == std::string_view::npos ? entry : entry.substr(equals + 1);
    if (Trimmed(entry).empty() || IsSaneScaleFactor(value)) continue;
    return "QT_SCREEN_SCALE_FACTORS=" + std::string(screen_scale_factors) + " holds " +
           std::string(Trimmed(entry)) + ", not a scale factor: unset it or give each screen " +
           kFactorRange;
  }
  return std::nullopt;
}

bool UsesXDisplay(const char* platform, const char* wayland_display, const char* session_type) {
  const std::string_view chosen = platform == nullptr ? "" : platform;
  if (!chosen.empty()) {
    // "xcb", "xcb:option", "xcb;wayland": the first plugin named is tried first.
    const std::string_view first = chosen.substr(0, chosen.find_first_of(":;"));
    return first == "xcb";
  }
  const bool wayland_session =
      (wayland_display != nullptr && *wayland_display != '\0') ||
      std::string_view(session_type == nullptr ? "" : session_type) == "wayland";
  return !wayland_session;
}

XServerAnswer AskXServer(const char* display) {
  XServerAnswer answer;
  // libxcb writes a server's reason for a refusal to standard error and keeps
  // it from the caller: catch it in a pipe meanwhile. Non-blocking, so that a
  // full pipe loses words rather than hangs.
  int words[2] = {-1, -1};
  const int saved_error = dup(STDERR_FILENO);
  const bool catching = saved_error >= 0 && pipe2(words, O_CLOEXEC | O_NONBLOCK) == 0 &&
                        dup2(words[1], STDERR_FILENO) >= 0;
  xcb_connection_t* connection = xcb_connect(display, &answer.screen);
  if (saved_error >= 0) {
    if (catching) dup2(saved_error, STDERR_FILENO);
    close(saved_error);
  }
  if (words[1] >= 0) close(words[1]);
  if (words[0] >= 0) {
    std::array<char, 512> said{};
    const ssize_t length = read(words[0], said.data(), said.size());
    if (length > 0)
      answer.refusal = Trimmed(std::string_view(said.data(), static_cast<size_t>(length)));
    close(words[0]);
  }
  if (xcb_connection_has_error(connection) == XCB_CONN_CLOSED_INVALID_SCREEN) {
    // The server answered, but has no such screen: count the ones it has.
    xcb_disconnect(connection);
    int first_screen = 0;
    connection = xcb_connect(WithoutScreen(display).c_str(), &first_screen);
  }
  if (xcb_connection_has_error(connection) == 0) {
    answer.connected = true;
    answer.refusal.clear();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    answer.screens = xcb_setup_roots_length(setup);
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(setup);
    for (int index = 0; screen.rem > 0 && index < answer.screen; ++index) xcb_screen_next(&screen);
    if (screen.rem > 0 && answer.screen < answer.screens) answer.depth = screen.data->root_depth;
  }
  xcb_disconnect(connection);
  return answer;
}

std::optional<std::string> XServerFailureLine(const std::string& display,
                                              const XServerAnswer& answer) {
  if (!answer.connected) {
    if (answer.refusal.empty()) return std::nullopt;
    return "the X server at " + display + " refused the connection (" + answer.refusal + "); " +
           FixForRefusal(answer.refusal);
  }
  if (answer.screen < 0 || answer.screen >= answer.screens) {
    return "the X server at " + display + " has no screen " + std::to_string(answer.screen) +
           " (its screens are 0 to " + std::to_string(answer.screens - 1) + "); set DISPLAY to " +
           WithoutScreen(display) + ".0";
  }
  if (answer.depth < kLeastScreenDepth) {
    return "the screen " + std::to_string(answer.screen) + " of the X server at " + display +
           " is " + std::to_string(answer.depth) +
           " bits deep, too shallow to draw on: the program needs a depth of " +
           std::to_string(kLeastScreenDepth) +
           " or more; run the X server at depth 24 (Xvfb -screen 0 WxHx24) or set DISPLAY to a "
           "deeper screen";
  }
  return std::nullopt;
}

std::optional<std::string> StartUpFailureLine() {
  if (std::optional<std::string> line = LimitsFailureLine(CurrentLimits())) return line;
  if (std::optional<std::string> line = ScaleFactorFailureLine(
          std::getenv("QT_SCALE_FACTOR"), std::getenv("QT_SCREEN_SCALE_FACTORS"))) {
    return line;
  }
  // Read on a thread of its own while Qt connects (app/font_configuration.h).
  if (std::optional<std::string> line = FontConfigurationFailureLine(
          std::getenv("FONTCONFIG_FILE"), std::getenv("FONTCONFIG_PATH"), std::getenv("HOME"))) {
    return line;
  }
  const std::string display = Variable("DISPLAY");
  if (display.empty() ||
      !UsesXDisplay(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
                    std::getenv("XDG_SESSION_TYPE"))) {
    return std::nullopt;
  }
  // Read by the X library as it connects, here first.
  if (std::optional<std::string> line =
          XAuthorityFailureLine(std::getenv("XAUTHORITY"), std::getenv("HOME"))) {
    return line;
  }
  return XServerFailureLine(display, AskXServer(display.c_str()));
}

}  // namespace quorvix::app
