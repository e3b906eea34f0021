// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The files that settings of the environment name for the libraries to read
// at start-up, looked at before the libraries read them: fontconfig's
// configuration (FONTCONFIG_FILE, FONTCONFIG_PATH) and the X authority file
// (XAUTHORITY, else ~/.Xauthority). A named pipe there blocks the reader for
// ever, a device such as /dev/zero makes it read without end (fontconfig holds
// all it reads: gigabytes in seconds), and so does a huge file; such a file is
// one line instead. No Qt, no library: only stat and open. It does not check
// what the files say.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorvix::app {

// More than any configuration or authority file holds (Debian's largest font
// configuration file is 42 KB), and little enough to be read whole.
inline constexpr std::uint64_t kMostSettingFileBytes = 16 * 1024 * 1024;

// What a path names, for reading it (stat follows links; only a regular file
// is opened, without blocking, to see that it can be read). The kinds' order
// is that of their names in the lines (setting_files.cpp).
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
