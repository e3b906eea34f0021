// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/setting_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

namespace quorvix::app {
namespace {

// fontconfig's own directory of configuration files on this system.
constexpr const char* kFontConfigurationDirectory = "/etc/fonts";

// Takes the mode of a stat that succeeded, so it never gives kNone; that kind is left to paths
// where stat fails.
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
// The array takes its size from its initializers, so a kind added without a name stops the build.
// This holds only while kOther stays last, and it checks the count, not the order.
static_assert(kKindNames.size() == static_cast<std::size_t>(FileLook::Kind::kOther) + 1);

// What the path is, when it is not a file that will do, as "a named pipe, not
// a font configuration file" (what names the file); empty when it will do.
std::string Fault(const FileLook& look, const std::string& what) {
  // The kind comes first because open_error and bytes mean something only for a regular file.
  if (look.kind != FileLook::Kind::kRegular) {
    return std::string(kKindNames[static_cast<std::size_t>(look.kind)]) + ", not " + what;
  }
  if (look.open_error != 0) {
    return std::string("a file that cannot be read (") + std::strerror(look.open_error) + ")";
  }
  // Exactly 16777216 bytes still passes; 20971520 give "a file of 20971520 bytes, too large for a
  // font configuration file (at most 16 MiB)".
  if (look.bytes > kMostSettingFileBytes) {
    return "a file of " + std::to_string(look.bytes) + " bytes, too large for " + what +
           " (at most " + std::to_string(kMostSettingFileBytes / (1024 * 1024)) + " MiB)";
  }
  return {};
}

// fontconfig's joining of a directory and a name: one slash between them.
std::string Joined(std::string_view directory, std::string_view name) {
  std::string joined(directory);
  // The rest of a "~/my.conf" arrives as "/my.conf" and gets no further slash; an empty directory
  // puts the name under the root.
  if ((joined.empty() || joined.back() != '/') && (name.empty() || name.front() != '/')) {
    joined += '/';
  }
  return joined.append(name);
}

// access also succeeds on a directory or a named pipe, so a path returned here still has to go
// through LookAt and Fault.
std::optional<std::string> IfReadable(std::string path) {
  if (access(path.c_str(), R_OK) != 0) return std::nullopt;
  return path;
}

// The views point into path, which must outlive them. "/a::/b" gives "/a", "", "/b" and then
// "/etc/fonts"; a colon at the very end adds no empty entry.
std::vector<std::string_view> SearchDirectories(const char* path) {
  std::vector<std::string_view> directories;
  std::string_view rest = path == nullptr ? "" : path;
  while (!rest.empty()) {
    const std::string_view directory = rest.substr(0, rest.find(':'));
    directories.push_back(directory);
    // The last entry has no colon after it, and remove_prefix past the end is undefined, hence the
    // min.
    rest.remove_prefix(std::min(rest.size(), directory.size() + 1));
  }
  directories.emplace_back(kFontConfigurationDirectory);
  return directories;
}

}  // namespace

FileLook LookAt(const std::string& path) {
  FileLook look;
  struct stat status = {};
  // Any failure of stat counts as kNone, a directory that may not be searched as well as a missing
  // file.
  if (stat(path.c_str(), &status) != 0) return look;
  look.kind = KindOf(status.st_mode);
  if (look.kind != FileLook::Kind::kRegular) return look;
  // Not blocking: the name may have become a pipe since.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (file < 0) {
    // Taken at once, before another call can overwrite errno.
    look.open_error = errno;
    return look;
  }
  // Asked of the descriptor, so kind and size belong to the file that was opened, even if the name
  // was given to another since the stat.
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
    // Without a home the search ends here; the directories are not tried for a "~" name.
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
  // With neither variable set, the system's own configuration is not looked at, whatever its
  // state.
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
  // Empty when FONTCONFIG_FILE is itself the path found. Otherwise the path is spelled out: a pipe
  // in /tmp/f gives "FONTCONFIG_PATH=/tmp/f gives /tmp/f/fonts.conf, a named pipe, not a font
  // configuration file: unset FONTCONFIG_PATH or ...".
  const std::string named = file != nullptr && *found == file ? "" : " gives " + *found + ",";
  const bool both = file != nullptr && path != nullptr;
  return settings + named + (named.empty() ? " is " : " ") + fault + ": unset " + names +
         " or make " + (both ? "them" : "it") + " lead to a readable fonts.conf";
}

std::optional<std::string> XAuthorityFailureLine(const char* xauthority, const char* home) {
  std::string file;
  std::string setting;
  if (xauthority != nullptr) {
    // Set but empty ends the check; it does not fall back on home's .Xauthority.
    if (*xauthority == '\0') return std::nullopt;
    file = xauthority;
    setting = "XAUTHORITY=" + file + " is ";
  } else {
    if (home == nullptr) return std::nullopt;
    file = Joined(home, ".Xauthority");
    setting = "HOME=" + std::string(home) + " gives " + file + ", ";
  }
  const FileLook look = LookAt(file);
  // Must come before Fault, which would turn both cases into a line and so stop a start that can
  // go on without the file.
  if (look.kind == FileLook::Kind::kNone ||
      (look.kind == FileLook::Kind::kRegular && look.open_error != 0)) {
    return std::nullopt;
  }
  const std::string fault = Fault(look, "an X authority file");
  if (fault.empty()) return std::nullopt;
  // With XAUTHORITY unset there is nothing to unset, so the file under home has to go or be
  // bypassed.
  const std::string fix = xauthority != nullptr
                              ? "unset XAUTHORITY or set it to the display's authority file"
                              : "remove it, or set XAUTHORITY to the display's authority file";
  return setting + fault + ": " + fix;
}

}  // namespace quorvix::app
