// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/checks/start_up_checks.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "app/process/process_setup.h"

namespace quorvix::app {
namespace {

// One limit the program needs.
struct Need {
  // A pointer to member, so that one loop in LimitsFailureLine can read a different field of
  // ProcessLimits for each row of the table.
  std::optional<std::uint64_t> ProcessLimits::*limit;
  const char* shortage;  // what the line opens with
  const char* unit;      // after a value
  const char* option;    // ulimit's option for it
  // In the same unit as the field that limit points to: a count for open files, KiB for the other
  // two. A limit equal to it suffices.
  std::uint64_t least;
};

// Twice the files, four times the stack and room for 12 threads beside
// 128 MiB of what the program was measured to run with (docs/behaviour.md).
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

// The soft limit divided by unit, rounded down: a stack of 262143 bytes counts as 255 KiB and so
// falls short of 256. A limit that cannot be read is reported like an unlimited one, so it does
// not stop the program.
std::optional<std::uint64_t> SoftLimit(int resource, std::uint64_t unit) {
  rlimit limit{};
  if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  return static_cast<std::uint64_t>(limit.rlim_cur) / unit;
}

// The result is a view into the caller's characters, not a copy, and must not outlive them. Blank
// text has to be caught first, because substr from npos would throw.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A scale factor is a whole decimal number; nan, inf and anything else fail.
bool IsSaneScaleFactor(std::string_view text) {
  text = Trimmed(text);
  // std::from_chars takes neither leading blanks nor a plus sign, so both are removed before it: "
  // +1.5 " is read as 1.5.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double factor = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
  // from_chars stops at the first character it cannot use and still reports success, so "2x" is
  // refused only because end falls short of the text's end. It also reads "inf" and "nan" without
  // an error, which isfinite turns away. Both ends of the range are allowed.
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(factor) &&
         factor >= kLeastScaleFactor && factor <= kGreatestScaleFactor;
}

// The numbers repeat kLeastScaleFactor and kGreatestScaleFactor in words, so a change to either
// constant has to be made here too.
constexpr const char* kFactorRange = "a number from 0.25 to 8";

// Folds an unset variable into "", because a std::string must not be built from a null pointer.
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
  // Without its first letter the word matches "Authorization" as well as "authorized".
  if (refusal.find("uthoriz") != std::string_view::npos) {
    return "let the program in (XAUTHORITY naming the display's cookie, or xhost)";
  }
  return "set DISPLAY to an X server that accepts the program";
}

// The display with its screen number dropped: ":5.7" gives ":5".
std::string WithoutScreen(const std::string& display) {
  // The dot is looked for only after the last colon, so that dots in a host name stay: "a.b:5.7"
  // gives "a.b:5". With no dot there, find gives npos and substr keeps the whole display.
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
    // An unlimited resource has no value and passes. With 16 open files allowed, the first row
    // gives "too few file descriptors: the limit is 16 open files and the program needs 32 open
    // files; raise it with ulimit -n 32".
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
  // A blank value counts as unset, though IsSaneScaleFactor alone would refuse it.
  if (!Trimmed(factor).empty() && !IsSaneScaleFactor(factor)) {
    return "QT_SCALE_FACTOR=" + std::string(factor) +
           " is not a scale factor: unset it or set it to " + kFactorRange;
  }
  std::string_view factors = screen_scale_factors == nullptr ? "" : screen_scale_factors;
  while (!factors.empty()) {
    const std::string_view entry = factors.substr(0, factors.find(';'));
    // Drops the entry and its semicolon. The last entry has no semicolon, so the length is capped
    // at what is left: "2;1.5" first loses 2 characters, then 3 rather than 4, and the loop ends
    // on the empty rest.
    factors.remove_prefix(std::min(factors.size(), entry.size() + 1));
    const auto equals = entry.rfind('=');
    const std::string_view value =
        equals == std::string_view::npos ? entry : entry.substr(equals + 1);
    // Blank entries, as between the semicolons of "2;;1", are passed over. An entry with a name
    // but no number, such as "DP-1=", is not blank, and its empty value fails.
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
    // Only the first plugin counts: "xcb;wayland" gives true and "wayland;xcb" gives false,
    // whatever the session variables say.
    return first == "xcb";
  }
  const bool wayland_session =
      (wayland_display != nullptr && *wayland_display != '\0') ||
      std::string_view(session_type == nullptr ? "" : session_type) == "wayland";
  return !wayland_session;
}

// Connects once with standard error diverted, and a second time without the screen number when
// that screen does not exist. Standard error belongs to the whole process, so anything another
// thread writes during the first connection lands in the pipe as well. The display must not be
// null.
XServerAnswer AskXServer(const char* display) {
  XServerAnswer answer;
  // libxcb writes a server's reason for a refusal to standard error and keeps
  // it from the caller: catch it in a pipe meanwhile. Non-blocking, so that a
  // full pipe loses words rather than hangs.
  int words[2] = {-1, -1};
  // The copy is what standard error is restored from. When it cannot be made, the && below stops
  // before the pipe is created, and the connection goes ahead without catching the words.
  const int saved_error = dup(STDERR_FILENO);
  const bool catching = saved_error >= 0 && pipe2(words, O_CLOEXEC | O_NONBLOCK) == 0 &&
                        dup2(words[1], STDERR_FILENO) >= 0;
  // xcb_connect returns an object even when it fails, which is why the error is asked for
  // separately below and every connection is handed to xcb_disconnect. It also stores the screen
  // number: 7 for ":5.7".
  xcb_connection_t* connection = xcb_connect(display, &answer.screen);
  if (saved_error >= 0) {
    if (catching) dup2(saved_error, STDERR_FILENO);
    close(saved_error);
  }
  // Standard error is back in place by now, so this closes the last write end held here, and the
  // read below finds the end of the words after them.
  if (words[1] >= 0) close(words[1]);
  if (words[0] >= 0) {
    std::array<char, 512> said{};
    const ssize_t length = read(words[0], said.data(), said.size());
    // Zero (nothing written) and -1 (a failed read) both leave the refusal empty, which
    // XServerFailureLine takes as no answer from a server.
    if (length > 0)
      answer.refusal = Trimmed(std::string_view(said.data(), static_cast<size_t>(length)));
    close(words[0]);
  }
  if (xcb_connection_has_error(connection) == XCB_CONN_CLOSED_INVALID_SCREEN) {
    // The server answered, but has no such screen: count the ones it has.
    xcb_disconnect(connection);
    // The second connection's screen goes into a variable of its own, so that answer.screen keeps
    // the number asked for. For ":5.7" it stays 7 while screens is counted over ":5", and the
    // failure line can name both.
    int first_screen = 0;
    connection = xcb_connect(WithoutScreen(display).c_str(), &first_screen);
  }
  if (xcb_connection_has_error(connection) == 0) {
    answer.connected = true;
    // Words caught on the way to a connection that was accepted, perhaps at the second try, are
    // not a refusal.
    answer.refusal.clear();
    const xcb_setup_t* setup = xcb_get_setup(connection);
    answer.screens = xcb_setup_roots_length(setup);
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(setup);
    // rem counts the screens left, including the current one, so the walk stops at the end of the
    // list. For a screen that does not exist, depth stays 0.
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
  // Must come before the depth test: a missing screen has depth 0 and would otherwise be reported
  // as too shallow.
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

// The checks that only look at this process come first, and the one that needs a server comes
// last. The authority file has to be looked at before AskXServer, whose connection would itself
// read a named pipe there and could hang.
std::optional<std::string> StartUpFailureLine() {
  if (std::optional<std::string> line = LimitsFailureLine(CurrentLimits())) return line;
  if (std::optional<std::string> line = ScaleFactorFailureLine(
          std::getenv("QT_SCALE_FACTOR"), std::getenv("QT_SCREEN_SCALE_FACTORS"))) {
    return line;
  }
  // Read on a thread of its own while Qt connects (app/qt/window_system.h).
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

// The setting files.
namespace {

// fontconfig's own directory of configuration files on this system.
constexpr const char* kFontConfigurationDirectory = "/etc/fonts";

FileLook::Kind KindOf(mode_t mode) {
  using Kind = FileLook::Kind;
  if (S_ISREG(mode)) return Kind::kRegular;
  if (S_ISDIR(mode)) return Kind::kDirectory;
  if (S_ISFIFO(mode)) return Kind::kNamedPipe;
  if (S_ISCHR(mode)) return Kind::kCharacterDevice;
  if (S_ISBLK(mode)) return Kind::kBlockDevice;
  if (S_ISSOCK(mode)) return Kind::kSocket;
  return Kind::kOther;
}

// Each kind as a line names it, in the order of FileLook::Kind.
constexpr std::array kKindNames = {"nothing",      "a regular file",     "a directory",
                                   "a named pipe", "a character device", "a block device",
                                   "a socket",     "no regular file"};
// Fault indexes the names by the kind's value. This catches a kind added before kOther without a
// name, but not two names in the wrong order.
static_assert(kKindNames.size() == static_cast<std::size_t>(FileLook::Kind::kOther) + 1);

// What the path is, when it is not a file that will do, as "a named pipe, not
// a font configuration file" (what names the file); empty when it will do.
std::string Fault(const FileLook& look, const std::string& what) {
  // The kind is tested first because open_error and bytes mean something only for a regular file.
  // A file of exactly kMostSettingFileBytes still passes the size test below.
  if (look.kind != FileLook::Kind::kRegular) {
    return std::string(kKindNames[static_cast<std::size_t>(look.kind)]) + ", not " + what;
  }
  if (look.open_error != 0) {
    return std::string("a file that cannot be read (") + std::strerror(look.open_error) + ")";
  }
  if (look.bytes > kMostSettingFileBytes) {
    return "a file of " + std::to_string(look.bytes) + " bytes, too large for " + what +
           " (at most " + std::to_string(kMostSettingFileBytes / (1024 * 1024)) + " MiB)";
  }
  return {};
}

// fontconfig's joining of a directory and a name: one slash between them.
std::string Joined(std::string_view directory, std::string_view name) {
  std::string joined(directory);
  // A slash is added only when neither side brings one: "/etc/fonts" and "fonts.conf" need it,
  // while the "/x" left of "~/x" does not.
  if ((joined.empty() || joined.back() != '/') && (name.empty() || name.front() != '/')) {
    joined += '/';
  }
  return joined.append(name);
}

std::optional<std::string> IfReadable(std::string path) {
  // access also succeeds for a directory or a pipe, so a path found here may still be unfit.
  // FontConfigurationFailureLine passes it on to LookAt to find out.
  if (access(path.c_str(), R_OK) != 0) return std::nullopt;
  return path;
}

// The directories are views into path, which must outlive them. The system's own directory goes
// last, so those from the setting are tried before it.
std::vector<std::string_view> SearchDirectories(const char* path) {
  std::vector<std::string_view> directories;
  std::string_view rest = path == nullptr ? "" : path;
  while (!rest.empty()) {
    const std::string_view directory = rest.substr(0, rest.find(':'));
    directories.push_back(directory);
    rest.remove_prefix(std::min(rest.size(), directory.size() + 1));
  }
  directories.emplace_back(kFontConfigurationDirectory);
  return directories;
}

}  // namespace

FileLook LookAt(const std::string& path) {
  FileLook look;
  struct stat status = {};
  // Any failure of stat, a directory that may not be searched included, leaves the kind at kNone.
  // Pipes and devices return two lines further on without being opened, since opening one can
  // block or have effects.
  if (stat(path.c_str(), &status) != 0) return look;
  look.kind = KindOf(status.st_mode);
  if (look.kind != FileLook::Kind::kRegular) return look;
  // Not blocking: the name may have become a pipe since.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (file < 0) {
    look.open_error = errno;
    return look;
  }
  // Looks again through the open descriptor, so that kind and size describe the file that was
  // opened even if the name was given to another one after stat.
  if (fstat(file, &status) == 0) {
    look.kind = KindOf(status.st_mode);
    look.bytes = static_cast<std::uint64_t>(status.st_size);
  }
  close(file);
  return look;
}

std::optional<std::string> FontConfigurationFile(const char* file, const char* path,
                                                 const char* home) {
  const std::string_view name = file != nullptr ? file : "fonts.conf";
  if (name.starts_with('/')) return IfReadable(std::string(name));
  if (name.starts_with('~')) {
    // Without a home directory "~" leads nowhere, and a string view must not be made from a null
    // pointer.
    if (home == nullptr) return std::nullopt;
    return IfReadable(Joined(home, name.substr(1)));
  }
  for (const std::string_view directory : SearchDirectories(path)) {
    if (std::optional<std::string> found = IfReadable(Joined(directory, name))) return found;
  }
  return std::nullopt;
}

std::optional<std::string> FontConfigurationFailureLine(const char* file, const char* path,
                                                        const char* home) {
  // With neither variable set there is no setting for the line to name or to unset.
  if (file == nullptr && path == nullptr) return std::nullopt;
  const std::optional<std::string> found = FontConfigurationFile(file, path, home);
  if (!found) return std::nullopt;
  const std::string fault = Fault(LookAt(*found), "a font configuration file");
  if (fault.empty()) return std::nullopt;
  std::string settings;
  std::string names;
  if (file != nullptr) {
    settings = std::string("FONTCONFIG_FILE=") + file;
    names = "FONTCONFIG_FILE";
  }
  if (path != nullptr) {
    settings +=
        (settings.empty() ? "FONTCONFIG_PATH=" : " with FONTCONFIG_PATH=") + std::string(path);
    names += names.empty() ? "FONTCONFIG_PATH" : " and FONTCONFIG_PATH";
  }
  // Empty when FONTCONFIG_FILE is itself the path found, which reads "FONTCONFIG_FILE=/a is a
  // directory, ...". When the file came from a search or from "~", the path is added:
  // "FONTCONFIG_PATH=/b gives /b/fonts.conf, a directory, ...".
  const std::string named = file != nullptr && *found == file ? "" : " gives " + *found + ",";
  const bool both = file != nullptr && path != nullptr;
  return settings + named + (named.empty() ? " is " : " ") + fault + ": unset " + names +
         " or make " + (both ? "them" : "it") + " lead to a readable fonts.conf";
}

std::optional<std::string> XAuthorityFailureLine(const char* xauthority, const char* home) {
  std::string file;
  std::string setting;
  if (xauthority != nullptr) {
    if (*xauthority == '\0') return std::nullopt;
    file = xauthority;
    setting = "XAUTHORITY=" + file + " is ";
  } else {
    if (home == nullptr) return std::nullopt;
    file = Joined(home, ".Xauthority");
    setting = "HOME=" + std::string(home) + " gives " + file + ", ";
  }
  const FileLook look = LookAt(file);
  // Has to come before Fault, which would make a failure line out of a missing or unreadable file
  // too.
  if (look.kind == FileLook::Kind::kNone ||
      (look.kind == FileLook::Kind::kRegular && look.open_error != 0)) {
    return std::nullopt;
  }
  const std::string fault = Fault(look, "an X authority file");
  if (fault.empty()) return std::nullopt;
  // The default file under home was named by no variable that could be unset, so the advice there
  // is to remove the file.
  const std::string fix = xauthority != nullptr
                              ? "unset XAUTHORITY or set it to the display's authority file"
                              : "remove it, or set XAUTHORITY to the display's authority file";
  return setting + fault + ": " + fix;
}

}  // namespace quorvix::app
