// SPDX-FileCopyrightText: 2026 The Quorvix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The needs checked before the window system starts: which limit, scale
// factor or display fails, and the line that names it and its fix; and the
// files that FONTCONFIG_FILE, FONTCONFIG_PATH, XAUTHORITY and HOME name for
// the libraries: what each kind of file is taken for, which file fontconfig
// would read, and the line for one that would block or never end.
#include "app/checks/start_up_checks.h"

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

// Rows that test another limit use this stack size. It is well above the 256 KiB needed, so the
// stack can't be what fails in them.
constexpr std::uint64_t kDefaultStackKib = 8192;

// The least values themselves pass and one unit less fails for open files (32 and 31) and address
// space (143360 and 143359 KiB), which pins both comparisons as inclusive.
TEST(StartUpChecksTest, ALimitBelowWhatTheProgramNeedsIsNamedWithItsUlimit) {
  struct Case {
    const char* name;
    // An empty optional in a limit means unlimited, so the default-constructed ProcessLimits in
    // the second row limits nothing.
    ProcessLimits limits;
    std::optional<std::string> line;
  };
  const ProcessLimits enough{
      .address_space_kib = std::nullopt, .open_files = 1024, .stack_kib = kDefaultStackKib};
  // When several limits are too small, one line is expected, and it is about the open files. The
  // rows with a 64 MiB stack and with an unlimited one both keep 143360 KiB as the address space
  // needed, so that figure must not grow with the stack limit.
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

// A scale factor is judged as a number with both ends of the range included: 0.25 and 8 pass,
// 0.2499 and 8.01 don't.
TEST(StartUpChecksTest, AScaleFactorOutside025To8IsNamed) {
  struct Case {
    // A null pointer stands for an unset variable and "" for one set to nothing. Both are
    // accepted, but they are separate inputs, and the null must not be read as a string.
    const char* scale_factor;
    const char* screen_scale_factors;
    std::optional<std::string> line;
  };
  const std::string range = "a number from 0.25 to 8";
  // Surrounding spaces and a plus sign are allowed, while trailing characters as in "2x" are not.
  // "nan" needs care because it compares false with both limits, so a test for "below 0.25 or
  // above 8" would let it through. In the list for screens, a trailing ";" adds no faulty entry,
  // and the line quotes just the entry that fails, such as HDMI-1=0. The last row has both
  // variables wrong and expects the line about QT_SCALE_FACTOR.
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
    // Building a std::string from a null pointer is undefined, so unset values are replaced by
    // "(unset)" first. The outer std::string also makes the + signs concatenate.
    SCOPED_TRACE(std::string(c.scale_factor == nullptr ? "(unset)" : c.scale_factor) + " / " +
                 (c.screen_scale_factors == nullptr ? "(unset)" : c.screen_scale_factors));
    EXPECT_EQ(ScaleFactorFailureLine(c.scale_factor, c.screen_scale_factors), c.line);
  }
}

// The platform setting outranks the session: "xcb" uses X even with both Wayland variables set.
// With no platform given, either a Wayland display or the session type "wayland" is enough to rule
// X out.
TEST(StartUpChecksTest, TheXDisplayIsLookedAtOnlyWhenQtWillOpenIt) {
  struct Case {
    const char* platform;
    const char* wayland_display;
    const char* session_type;
    bool uses_x;
  };
  // In a list of platforms the first one decides, so "xcb;wayland" gives true and "wayland;xcb"
  // false. Options after a colon are ignored, as in "xcb:nograb", but the name must match in full:
  // "xcbx" is not xcb, so a plain prefix test would be wrong.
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

// XServerFailureLine works from a filled-in answer, so these rows need no X server. The refusal's
// text selects the advice: the client limit, authorization, or a general hint for other refusals.
TEST(StartUpChecksTest, AnXServerThatWillNotDoIsNamedWithWhatItSaid) {
  struct Case {
    const char* name;
    const char* display;
    // With connected false, an empty refusal means that nobody answered, which yields no line. A
    // filled one means the server spoke and turned the program away.
    XServerAnswer answer;
    std::optional<std::string> line;
  };
  // Screens count from 0, so screen 2 of two is already out of range and the line gives 0 to 1.
  // The suggested display keeps host and display number and replaces the screen: example.org:1.2
  // becomes example.org:1.0. The rows with a missing screen carry depth 0 and still expect the
  // line about the screen, so that check must come before the one for depth. Depth 15 is the least
  // that passes.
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

TEST(StartUpChecksTest, ADisplayWithNoServerBehindItGivesNoAnswerAndNoRefusal) {
  // No socket is there for display 64999; the check then leaves the word to Qt.
  const XServerAnswer answer = AskXServer(":64999");
  // Unlike the rows above, this answer comes from a real connection attempt. Both fields matter: a
  // failure to connect reported as a refusal would produce a line where none is expected.
  EXPECT_FALSE(answer.connected);
  EXPECT_EQ(answer.refusal, "");
  EXPECT_EQ(XServerFailureLine(":64999", answer), std::nullopt);
}

using Kind = FileLook::Kind;

// As a string_view it has a size without a terminating NUL, so its size() equals the number of
// bytes written to the file, which the test of file kinds compares.
constexpr std::string_view kSmallConfiguration = "<?xml version=\"1.0\"?><fontconfig/>\n";

// A scratch directory with one file of each kind, removed afterwards:
// fonts.conf (a small configuration), pipe, huge (10 GiB, sparse), folder/,
// socket, zero (a link to /dev/zero); a/ and b/ hold b/fonts.conf only, and
// piped/ a pipe as fonts.conf and as .Xauthority.
class SettingFilesTest : public ::testing::Test {
 protected:
  // A fatal assertion here skips the test body, but TearDown still runs, so the members must be
  // valid for clean-up at whatever step this stops.
  void SetUp() override {
    // mkdtemp writes the unique name over the six X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char name[] = "/tmp/quorvix-setting-files-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr) << std::strerror(errno);
    // Set after the directory exists, because At builds on it and TearDown removes whatever it
    // names.
    dir_ = name;
    // The folders come first, since b/fonts.conf and the pipes in piped/ can't be created without
    // them.
    for (const char* folder : {"folder", "a", "b", "piped"}) {
      ASSERT_EQ(mkdir(At(folder).c_str(), 0700), 0) << std::strerror(errno);
    }
    // The temporary stream is flushed and closed at the end of the statement, so the file has its
    // full size before a test looks at it.
    std::ofstream(At("fonts.conf")) << kSmallConfiguration;
    std::ofstream(At("b/fonts.conf")) << kSmallConfiguration;
    // truncate needs an existing file, so an empty one is created first.
    std::ofstream(At("huge")).close();
    // 10LL << 30 is 10737418240, which doesn't fit in 32 bits, hence the LL. Extending the file
    // this way writes no data.
    ASSERT_EQ(truncate(At("huge").c_str(), 10LL << 30), 0) << std::strerror(errno);
    // Opening a pipe for reading normally waits for a writer, and none exists here. Code under
    // test that opened one in that way would hang instead of failing an assertion.
    for (const char* pipe : {"pipe", "piped/fonts.conf", "piped/.Xauthority"}) {
      ASSERT_EQ(mkfifo(At(pipe).c_str(), 0600), 0) << std::strerror(errno);
    }
    ASSERT_EQ(symlink("/dev/zero", At("zero").c_str()), 0);
    // A failed call leaves -1 here, which the bind below rejects, so the assertion there covers
    // both calls.
    socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroing the address keeps the path terminated, as strncpy is told to leave the last byte
    // alone. sun_path is short (108 bytes on Linux), so the scratch directory's name has to stay
    // short too; the path here takes 40 characters.
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, At("socket").c_str(), sizeof(address.sun_path) - 1);
    // bind is what creates the socket's file. Nothing listens on it, because the tests need just
    // the kind of file.
    ASSERT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0)
        << std::strerror(errno);
  }
  // Closing the socket doesn't delete its file; remove_all does that. remove_all also deletes the
  // link "zero" itself without following it to /dev/zero. The two guards cover a SetUp that
  // stopped early.
  void TearDown() override {
    if (socket_ >= 0) close(socket_);
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  // Returns a temporary string, so a c_str() taken from it is valid just until the end of the full
  // expression, as in the calls in SetUp.
  std::string At(const std::string& name) const { return dir_ + "/" + name; }

  // Empty until the scratch directory has been made, which TearDown takes to mean there is nothing
  // to remove.
  std::string dir_;
  int socket_ = -1;
};

TEST_F(SettingFilesTest, EachKindOfFileIsToldApart) {
  struct Case {
    std::string path;
    Kind kind;
  };
  // Links are followed, so "zero" counts as a character device. A path below a regular file counts
  // as kNone, like a missing one.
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
    // Zero is expected for the missing paths as well: absence is reported through the kind and not
    // as an error on opening.
    EXPECT_EQ(look.open_error, 0);
  }
  // The size is the file's length and not the disk space it takes, which for this sparse file is
  // far less.
  EXPECT_EQ(LookAt(At("huge")).bytes, 10ULL << 30);
  EXPECT_EQ(LookAt(At("fonts.conf")).bytes, kSmallConfiguration.size());
}

TEST_F(SettingFilesTest, TheFontConfigurationIsFoundWhereFontconfigLooks) {
  struct Case {
    const char* name;
    // Unset and empty differ for the file: unset searches for fonts.conf, while "" names the
    // directory itself, giving the folder with a trailing slash.
    std::optional<std::string> file, path, home;
    std::optional<std::string> found;
  };
  // The search says where the configuration would be read from and doesn't judge the kind of file,
  // so a pipe is a valid result. A missing absolute file gives nothing, with no fallback to
  // /etc/fonts, whereas a relative name not found along the path does fall back. Entries are tried
  // in order: a/ has no fonts.conf, so b/fonts.conf is found.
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
  // The parameter is a reference so that the pointer leads into the row's own string, which
  // outlives the call. Taken by value, the copy would be gone before the pointer was used.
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
  // Shared by the rows where FONTCONFIG_FILE alone names the offending file. The other rows spell
  // out their ending, because the advice names the variables that led to the file.
  const std::string fix =
      ", not a font configuration file: unset FONTCONFIG_FILE or make it "
      "lead to a readable fonts.conf";
  // A missing configuration passes, since there is nothing to read that could block. The wording
  // depends on how the file was reached: "is a named pipe" when the variable holds its full path,
  // "gives ..., a named pipe" when a search led to it. In the FONTCONFIG_PATH row, folder/ has no
  // fonts.conf, so the search goes on to the pipe in piped/.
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
    SCOPED_TRACE(std::string(c.file ? *c.file : "(unset)") + " / " +
                 (c.path ? *c.path : "(unset)"));
    // Home is null throughout, so no row here may use a file name starting with "~"; the lookup
    // test covers those.
    EXPECT_EQ(FontConfigurationFailureLine(c.file ? c.file->c_str() : nullptr,
                                           c.path ? c.path->c_str() : nullptr, nullptr),
              c.line);
  }
}

// The file comes from XAUTHORITY or, when that is unset, from .Xauthority under home. A missing
// file gives no line in either case.
TEST_F(SettingFilesTest, AnXAuthorityFileThatWouldNotEndIsNamed) {
  struct Case {
    const char* name;
    std::optional<std::string> xauthority, home;
    std::optional<std::string> line;
  };
  const std::string fix =
      ", not an X authority file: unset XAUTHORITY or set it to the display's authority file";
  // For a file reached through HOME the advice changes: the line says to remove the file or set
  // XAUTHORITY, and never to unset HOME. The huge file is a regular one and is turned down for its
  // size alone, 10737418240 bytes against a limit of 16 MiB.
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
    // An unset variable is passed as null and an empty one as "", so the two reach the function as
    // different inputs.
    EXPECT_EQ(XAuthorityFailureLine(c.xauthority ? c.xauthority->c_str() : nullptr,
                                    c.home ? c.home->c_str() : nullptr),
              c.line);
  }
}

}  // namespace
}  // namespace quorvix::app
