// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The files that FONTCONFIG_FILE, FONTCONFIG_PATH, XAUTHORITY and HOME name
// for the libraries: what each kind of file is taken for, which file
// fontconfig would read, and the line for one that would block or never end.
#include "app/setting_files.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace quorvix::app {
namespace {

using Kind = FileLook::Kind;

// Both fonts.conf files hold this text, and its length is the byte count that
// EachKindOfFileIsToldApart expects from LookAt, so the text can change without a second edit
// there.
constexpr std::string_view kSmallConfiguration = "<?xml version=\"1.0\"?><fontconfig/>\n";

// A scratch directory with one file of each kind, removed afterwards:
// fonts.conf (a small configuration), pipe, huge (10 GiB, sparse), folder/,
// socket, zero (a link to /dev/zero); a/ and b/ hold b/fonts.conf only, and
// piped/ a pipe as fonts.conf and as .Xauthority.
class SettingFilesTest : public ::testing::Test {
 protected:
  // An ASSERT that fails leaves SetUp at once. GoogleTest then skips the test body but still calls
  // TearDown, which must therefore cope with a directory or socket that was not made yet.
  void SetUp() override {
    // mkdtemp overwrites the six X in place, so the name has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/quorvix-setting-files-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr) << std::strerror(errno);
    dir_ = name;
    // The folders come before the files because b/fonts.conf and the two pipes in piped/ need
    // their parent, and an ofstream that cannot create its file says nothing.
    for (const char* folder : {"folder", "a", "b", "piped"}) {
      ASSERT_EQ(mkdir(At(folder).c_str(), 0700), 0) << std::strerror(errno);
    }
    std::ofstream(At("fonts.conf")) << kSmallConfiguration;
    std::ofstream(At("b/fonts.conf")) << kSmallConfiguration;
    // truncate only resizes a file that exists, so an empty one is created first.
    std::ofstream(At("huge")).close();
    // 10 << 30 is 10737418240, which needs the 64-bit LL operand. The file is one long hole, so
    // the size costs almost no disk space.
    ASSERT_EQ(truncate(At("huge").c_str(), 10LL << 30), 0) << std::strerror(errno);
    // Opening a pipe to read normally waits for a writer, and none exists here, so code under test
    // that simply opened one of these would hang.
    for (const char* pipe : {"pipe", "piped/fonts.conf", "piped/.Xauthority"}) {
      ASSERT_EQ(mkfifo(At(pipe).c_str(), 0600), 0) << std::strerror(errno);
    }
    ASSERT_EQ(symlink("/dev/zero", At("zero").c_str()), 0);
    // bind() is what creates the file named socket. Nothing listens on it, because only the kind
    // of the file matters to these tests.
    socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and at most size - 1 bytes are copied, so the path stays
    // terminated. The whole path has 40 characters, well within the 108 that Linux allows.
    std::strncpy(address.sun_path, At("socket").c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0)
        << std::strerror(errno);
  }
  void TearDown() override {
    if (socket_ >= 0) close(socket_);
    // An empty dir_ means mkdtemp failed and there is nothing to remove. remove_all deletes links
    // themselves and does not follow them, so zero goes and /dev/zero stays.
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  std::string At(const std::string& name) const { return dir_ + "/" + name; }

  std::string dir_;
  // -1 stands for no open socket, which keeps TearDown from closing a descriptor that was never
  // opened.
  int socket_ = -1;
};

TEST_F(SettingFilesTest, EachKindOfFileIsToldApart) {
  struct Case {
    std::string path;
    Kind kind;
  };
  // The link zero must be reported as the device it leads to. The last row goes through a regular
  // file as if it were a folder, which the system reports differently from a missing name, yet
  // both count as no file.
  const Case cases[] = {
      {At("fonts.conf"), Kind::kRegular},    {At("missing"), Kind::kNone},
      {At("pipe"), Kind::kNamedPipe},        {At("huge"), Kind::kRegular},
      {At("folder"), Kind::kDirectory},      {At("socket"), Kind::kSocket},
      {At("zero"), Kind::kCharacterDevice},  {"/dev/null", Kind::kCharacterDevice},
      {At("fonts.conf/below"), Kind::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const FileLook look = LookAt(c.path);
    EXPECT_EQ(look.kind, c.kind);
    // Zero is expected for the missing names too, so absence is told by the kind alone and not by
    // an error. It also holds for the socket, which open() refuses on Linux.
    EXPECT_EQ(look.open_error, 0);
  }
  EXPECT_EQ(LookAt(At("huge")).bytes, 10ULL << 30);
  EXPECT_EQ(LookAt(At("fonts.conf")).bytes, kSmallConfiguration.size());
}

TEST_F(SettingFilesTest, TheFontConfigurationIsFoundWhereFontconfigLooks) {
  struct Case {
    const char* name;
    // An empty optional is an unset variable, which differs from an empty string: an unset file
    // gives the default fonts.conf, while "" gives the first directory followed by a slash.
    std::optional<std::string> file, path, home;
    std::optional<std::string> found;
  };
  // An absolute name is taken or given up without a search, so At("missing") finds nothing and
  // does not fall back to the system's file. A relative name is tried in each directory in turn:
  // a/ has no fonts.conf, so a:b ends at b/fonts.conf, and a/ alone ends in /etc/fonts.
  const Case cases[] = {
      {"neither set: the system's", std::nullopt, std::nullopt, std::nullopt,
       "/etc/fonts/fonts.conf"},
      {"an absolute file", At("pipe"), std::nullopt, std::nullopt, At("pipe")},
      {"an absolute file that is not there", At("missing"), std::nullopt, std::nullopt,
       std::nullopt},
      {"the first directory of the path that has it", std::nullopt, At("a") + ":" + At("b"),
       std::nullopt, At("b/fonts.conf")},
      {"a relative file in the path", "fonts.conf", dir_, std::nullopt, At("fonts.conf")},
      {"past the path, the system's directory", "fonts.conf", At("a"), std::nullopt,
       "/etc/fonts/fonts.conf"},
      {"a path that is no directory", std::nullopt, At("zero"), std::nullopt,
       "/etc/fonts/fonts.conf"},
      {"under home", "~/pipe", std::nullopt, dir_, At("pipe")},
      {"under no home", "~/pipe", std::nullopt, std::nullopt, std::nullopt},
      {"an empty file name: the first directory itself", "", At("folder"), std::nullopt,
       At("folder") + "/"},
  };
  // The pointer leads into the caller's string, so the parameter has to be a reference; a copy
  // would be gone when the lambda returns.
  const auto pointer = [](const std::optional<std::string>& text) {
    return text ? text->c_str() : nullptr;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FontConfigurationFile(pointer(c.file), pointer(c.path), pointer(c.home)), c.found);
  }
}

TEST_F(SettingFilesTest, AFontConfigurationThatWouldNotEndIsNamedWithItsSettings) {
  struct Case {
    std::optional<std::string> file, path;
    std::optional<std::string> line;
  };
  // This ending fits the lines that blame FONTCONFIG_FILE alone. A line that blames the path, or
  // both variables, names those to unset instead.
  const std::string fix =
      ", not a font configuration file: unset FONTCONFIG_FILE or make it "
      "lead to a readable fonts.conf";
  // A missing file gets no line, since reading it cannot block. The wording is "is" when the
  // variable names the file itself and "gives" when a search led to it: folder:piped skips folder,
  // which has no fonts.conf, and stops at the pipe in piped.
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt},
      {At("fonts.conf"), std::nullopt, std::nullopt},
      {At("missing"), std::nullopt, std::nullopt},
      {std::nullopt, At("a"), std::nullopt},
      {"/dev/zero", std::nullopt, "FONTCONFIG_FILE=/dev/zero is a character device" + fix},
      {At("zero"), std::nullopt, "FONTCONFIG_FILE=" + At("zero") + " is a character device" + fix},
      {At("pipe"), std::nullopt, "FONTCONFIG_FILE=" + At("pipe") + " is a named pipe" + fix},
      {At("socket"), std::nullopt, "FONTCONFIG_FILE=" + At("socket") + " is a socket" + fix},
      {At("folder"), std::nullopt, "FONTCONFIG_FILE=" + At("folder") + " is a directory" + fix},
      {At("huge"), std::nullopt,
       "FONTCONFIG_FILE=" + At("huge") +
           " is a file of 10737418240 bytes, too large for a font configuration file (at most 16 "
           "MiB): unset FONTCONFIG_FILE or make it lead to a readable fonts.conf"},
      {"", std::nullopt,
       "FONTCONFIG_FILE= gives /etc/fonts/, a directory, not a font configuration file: unset "
       "FONTCONFIG_FILE or make it lead to a readable fonts.conf"},
      {std::nullopt, At("folder") + ":" + At("piped"),
       "FONTCONFIG_PATH=" + At("folder") + ":" + At("piped") + " gives " + At("piped/fonts.conf") +
           ", a named pipe, not a font configuration file: unset FONTCONFIG_PATH or make it lead "
           "to a readable fonts.conf"},
      {"pipe", dir_,
       "FONTCONFIG_FILE=pipe with FONTCONFIG_PATH=" + dir_ + " gives " + At("pipe") +
           ", a named pipe, not a font configuration file: unset FONTCONFIG_FILE and "
           "FONTCONFIG_PATH or make them lead to a readable fonts.conf"},
  };
  for (const Case& c : cases) {
    // The rows have no names, so the trace shows both settings and keeps unset apart from empty,
    // which have different expected lines.
    SCOPED_TRACE(std::string(c.file ? *c.file : "(unset)") + " / " +
                 (c.path ? *c.path : "(unset)"));
    EXPECT_EQ(FontConfigurationFailureLine(c.file ? c.file->c_str() : nullptr,
                                           c.path ? c.path->c_str() : nullptr, nullptr),
              c.line);
  }
}

TEST_F(SettingFilesTest, AnXAuthorityFileThatWouldNotEndIsNamed) {
  struct Case {
    const char* name;
    std::optional<std::string> xauthority, home;
    std::optional<std::string> line;
  };
  // This advice suits a bad XAUTHORITY. When the file was found through HOME there is nothing to
  // unset, so that row expects advice to remove the file or set XAUTHORITY.
  const std::string fix =
      ", not an X authority file: unset XAUTHORITY or set it to the display's authority file";
  // The first row passes a small XML file as the authority file and expects no complaint: kind and
  // size are judged, not content. With HOME, .Xauthority is appended to the folder, so piped leads
  // to piped/.Xauthority.
  const Case cases[] = {
      {"a regular file", At("fonts.conf"), std::nullopt, std::nullopt},
      {"no file there: the server decides", At("missing"), std::nullopt, std::nullopt},
      {"empty: no file", "", dir_, std::nullopt},
      {"none at all", std::nullopt, std::nullopt, std::nullopt},
      {"home without one", std::nullopt, At("a"), std::nullopt},
      {"/dev/zero", "/dev/zero", std::nullopt, "XAUTHORITY=/dev/zero is a character device" + fix},
      {"a pipe", At("pipe"), std::nullopt, "XAUTHORITY=" + At("pipe") + " is a named pipe" + fix},
      {"a directory", At("folder"), std::nullopt,
       "XAUTHORITY=" + At("folder") + " is a directory" + fix},
      {"a huge file", At("huge"), std::nullopt,
       "XAUTHORITY=" + At("huge") +
           " is a file of 10737418240 bytes, too large for an X authority file (at most 16 MiB): "
           "unset XAUTHORITY or set it to the display's authority file"},
      {"XAUTHORITY before home", At("fonts.conf"), At("b"), std::nullopt},
      {"a pipe in home", std::nullopt, At("piped"),
       "HOME=" + At("piped") + " gives " + At("piped/.Xauthority") +
           ", a named pipe, not an X authority file: remove it, or set XAUTHORITY to the "
           "display's authority file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(XAuthorityFailureLine(c.xauthority ? c.xauthority->c_str() : nullptr,
                                    c.home ? c.home->c_str() : nullptr),
              c.line);
  }
}

}  // namespace
}  // namespace quorvix::app
