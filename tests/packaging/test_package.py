# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The calculator as a system installs it: `cmake --install` into a prefix, and
the Debian package built by CPack, unpacked into a scratch root (or installed
for real with dpkg -i on a CI machine where we are root). Both trees must hold
the binary, the menu entry, the two hicolor icons, the AppStream metadata, the
manual page, the copyright file and the changelog, and nothing else. The
package must pass lintian with no error and no warning, and its binary carry
the hardening of a Debian package.

Environment: QUORVIX_BUILD_DIR (a configured and built tree), QUORVIX_VERSION.
"""

import configparser
import gzip
import re
import os
import shutil
import signal
import stat
import struct
import subprocess
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

BUILD_DIR = os.environ.get("QUORVIX_BUILD_DIR", "")
VERSION = os.environ.get("QUORVIX_VERSION", "")
REAL_INSTALL = os.environ.get("CI") == "true" and os.geteuid() == 0

APP_ID = "org.quorvix.Quorvix"
ENTRY = f"share/applications/{APP_ID}.desktop"
PNG_ICON = f"share/icons/hicolor/64x64/apps/{APP_ID}.png"
SVG_ICON = f"share/icons/hicolor/scalable/apps/{APP_ID}.svg"
METAINFO = f"share/metainfo/{APP_ID}.metainfo.xml"
MAN_PAGE = "share/man/man1/quorvix.1.gz"
COPYRIGHT = "share/doc/quorvix/copyright"
CHANGELOG = "share/doc/quorvix/changelog.gz"

# What appstreamcli may still say at its pedantic level, each with its reason.
# The application id was chosen with an upper-case letter, like the program's
# name, and is the Wayland app_id and the entry's name: changing it would
# orphan every desktop's record of the program.
APPSTREAM_ALLOWED = {"cid-contains-uppercase-letter"}


def run(command, **kwargs):
    """Runs a command and gives its standard output; a failure raises with its stderr."""
    done = subprocess.run(command, capture_output=True, text=True, **kwargs)
    if done.returncode != 0:
        raise AssertionError(
            f"{' '.join(command)} exited {done.returncode}:\n{done.stdout}\n{done.stderr}")
    return done.stdout


def check_elf_executable(test, path):
    with open(path, "rb") as binary:
        test.assertEqual(binary.read(4), b"\x7fELF", f"{path} is not an ELF file")


def check_png_icon(test, path):
    with open(path, "rb") as icon:
        data = icon.read()
    test.assertEqual(data[:8], b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG file")
    test.assertEqual(data[12:16], b"IHDR", f"{path} has no IHDR chunk first")
    width, height, depth, colour_type = struct.unpack(">IIBB", data[16:26])
    test.assertEqual((width, height), (64, 64), f"{path} is {width} x {height}")
    # Colour types 4 and 6 carry an alpha channel; the others only by a tRNS chunk.
    has_alpha = colour_type in (4, 6) or b"tRNS" in data
    test.assertTrue(has_alpha, f"{path} has no transparency (colour type {colour_type})")
    test.assertEqual(depth, 8, f"{path} has {depth} bits per channel")


def check_svg_icon(test, path):
    root = ElementTree.parse(path).getroot()
    test.assertEqual(root.tag.rpartition("}")[2], "svg", f"{path} is not an SVG document")


def check_desktop_entry(test, path):
    run(["desktop-file-validate", path])
    parser = configparser.ConfigParser(interpolation=None, delimiters=("=",))
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    entry = parser["Desktop Entry"]
    test.assertEqual(entry.get("Type"), "Application")
    test.assertEqual(entry.get("Name"), "Quorvix")
    test.assertEqual(entry.get("Exec"), "quorvix", "the entry passes no arguments")
    test.assertEqual(entry.get("Icon"), APP_ID)
    # Qt names the X11 window class after the program.
    test.assertEqual(entry.get("StartupWMClass"), "quorvix")
    categories = entry.get("Categories", "").split(";")
    for category in ("Utility", "Calculator"):
        test.assertIn(category, categories, f"Categories={entry.get('Categories')}")


def check_metainfo(test, path):
    # appstreamcli prints one line per issue, "X: component:line: tag detail"
    # with X one of E(rror), W(arning), I(nfo), P(edantic); it exits non-zero
    # on an error or a warning.
    done = subprocess.run(["appstreamcli", "validate", "--no-net", "--pedantic", path],
                          capture_output=True, text=True)
    issues = re.findall(r"^([EWIP]): \S+ (\S+)", done.stdout, re.MULTILINE)
    unexpected = [(level, tag) for level, tag in issues
                  if level != "P" or tag not in APPSTREAM_ALLOWED]
    test.assertEqual(done.returncode, 0, done.stdout + done.stderr)
    test.assertEqual(unexpected, [], done.stdout)
    root = ElementTree.parse(path).getroot()
    expected = [("id", APP_ID), ("project_license", "GPL-3.0-or-later"),
                ("launchable[@type='desktop-id']", f"{APP_ID}.desktop"),
                ("provides/binary", "quorvix")]
    for element, text in expected:
        with test.subTest(element=element):
            test.assertEqual(root.findtext(element), text)
    test.assertEqual([release.get("version") for release in root.iterfind("releases/release")][:1],
                     [VERSION], "the newest release is this version")
    test.assertEqual(root.find("content_rating").get("type"), "oars-1.1")
    test.assertEqual({category.text for category in root.iterfind("categories/category")},
                     {"Utility", "Calculator"})


def check_man_page(test, path):
    # man -l formats the page as a reader sees it; --warnings reports what
    # groff finds wrong in the source, the check lintian makes.
    env = dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="", LC_ALL="C.UTF-8")
    done = subprocess.run(["man", "--warnings", "-l", path], capture_output=True, text=True, env=env)
    test.assertEqual(done.returncode, 0, done.stderr)
    test.assertEqual(done.stderr, "", "groff warnings")
    page = re.sub(r".\x08", "", done.stdout)
    for heading in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "KEYS", "EXIT STATUS"):
        with test.subTest(heading=heading):
            test.assertRegex(page, rf"(?m)^{heading}$")
    test.assertRegex(page, r"quorvix - calculator in four number bases")
    for key in ("Backspace", "Enter", "Escape", "Tab", "Space"):
        with test.subTest(key=key):
            test.assertRegex(page, rf"(?m)^\s+{key}\b")
    test.assertRegex(page, r"(?m)^\s+0$")
    test.assertRegex(page, r"(?m)^\s+255$")
    test.assertIn("ignores every argument", re.sub(r"\s+", " ", page))


def check_copyright(test, path):
    with open(path, encoding="utf-8") as copyright_file:
        text = copyright_file.read()
    paragraphs = [block.strip() for block in text.split("\n\n") if block.strip()]
    test.assertTrue(paragraphs[0].startswith(
        "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"),
        "a machine-readable copyright file")
    files = re.search(r"(?ms)^Files: \*$.*?^License: (\S+)$", text)
    test.assertIsNotNone(files, "a Files: * paragraph")
    test.assertEqual(files.group(1), "GPL-3+")
    test.assertIn('"/usr/share/common-licenses/GPL-3"', text)


def check_changelog(test, path):
    with gzip.open(path, "rt", encoding="utf-8") as changelog:
        first = changelog.readline()
    test.assertRegex(first, rf"^quorvix \({re.escape(VERSION)}\) \S+; urgency=\w+$",
                     "the newest entry is this version, as a native one")


# Every file the calculator installs, relative to the prefix, with its mode and
# what its content must be.
LAYOUT = [
    ("bin/quorvix", 0o755, check_elf_executable),
    (ENTRY, 0o644, check_desktop_entry),
    (PNG_ICON, 0o644, check_png_icon),
    (SVG_ICON, 0o644, check_svg_icon),
    (METAINFO, 0o644, check_metainfo),
    (MAN_PAGE, 0o644, check_man_page),
    (COPYRIGHT, 0o644, check_copyright),
    (CHANGELOG, 0o644, check_changelog),
]


def files_under(top):
    found = set()
    for directory, _, names in os.walk(top):
        for name in names:
            found.add(os.path.relpath(os.path.join(directory, name), top))
    return found


def check_installed_tree(test, prefix):
    """Checks that prefix holds the layout's files with their modes and contents."""
    for relative, mode, check in LAYOUT:
        with test.subTest(file=relative):
            path = os.path.join(prefix, relative)
            test.assertTrue(os.path.isfile(path), f"{path} is missing")
            test.assertEqual(oct(stat.S_IMODE(os.stat(path).st_mode)), oct(mode), path)
            check(test, path)


def start_from_entry(test, entry_path, bin_dir):
    """Starts the program the way a menu does, from the entry's Exec line with
    the installed bin directory on PATH, and checks that it comes up and stays
    up until it is told to end."""
    parser = configparser.ConfigParser(interpolation=None, delimiters=("=",))
    parser.optionxform = str
    parser.read(entry_path, encoding="utf-8")
    command = parser["Desktop Entry"]["Exec"].split()
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen",
               PATH=bin_dir + os.pathsep + os.environ.get("PATH", ""))
    resolved = shutil.which(command[0], path=env["PATH"])
    test.assertEqual(resolved, os.path.join(bin_dir, command[0]),
                     "Exec resolves to the installed binary")
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True)
    try:
        time.sleep(1.5)
        early_exit = process.poll()
    finally:
        process.send_signal(signal.SIGTERM)
        output, _ = process.communicate(timeout=10)
    test.assertIsNone(early_exit, f"quorvix ended at once with {early_exit}:\n{output}")


class InstallTreeTest(unittest.TestCase):
    """cmake --install into a fresh prefix."""

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="quorvix-install-")
        cls.prefix = os.path.join(cls.scratch, "prefix")
        run(["cmake", "--install", BUILD_DIR, "--prefix", cls.prefix])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def test_installs_the_layout_and_nothing_else(self):
        check_installed_tree(self, self.prefix)
        self.assertEqual(files_under(self.prefix), {relative for relative, _, _ in LAYOUT})

    def test_starts_from_its_menu_entry(self):
        start_from_entry(self, os.path.join(self.prefix, ENTRY), os.path.join(self.prefix, "bin"))


def control_field(package, field):
    return run(["dpkg-deb", "--field", package, field]).strip()


def parse_depends(depends):
    """Splits a Depends field into {package: version constraint or ''}; a
    clause of alternatives "a | b" is one entry, keyed "a | b"."""
    parsed = {}
    for clause in depends.split(","):
        clause = clause.strip()
        if "|" in clause:
            parsed[" | ".join(part.strip() for part in clause.split("|"))] = ""
            continue
        name, _, constraint = clause.partition(" ")
        parsed[name] = constraint.strip("() ")
    return parsed


def lintian_tags(output):
    """The tags of lintian's output as (level, tag, detail); its other lines
    (such as the note about running as root) are not tags."""
    return re.findall(r"^([EWIPX]): quorvix(?: \S+)?: (\S+) ?(.*)$", output, re.MULTILINE)


def elf_imports(path):
    return set(re.findall(r"^\s+U (\S+?)(?:@\S+)?$", run(["nm", "-D", "--undefined-only", path]),
                          re.MULTILINE))


class DebianPackageTest(unittest.TestCase):
    """The .deb that CPack builds, unpacked or installed into a root."""

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="quorvix-deb-")
        out_dir = os.path.join(cls.scratch, "out")
        run(["cpack", "-G", "DEB", "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake"),
             "-B", out_dir])
        cls.arch = run(["dpkg", "--print-architecture"]).strip()
        cls.package = os.path.join(out_dir, f"quorvix_{VERSION}_{cls.arch}.deb")
        if not os.path.isfile(cls.package):
            raise AssertionError(f"cpack made {sorted(os.listdir(out_dir))}, "
                                 f"not {os.path.basename(cls.package)}")
        if REAL_INSTALL:
            run(["dpkg", "-i", cls.package])
            cls.root = "/"
        else:
            cls.root = os.path.join(cls.scratch, "root")
            run(["dpkg", "-x", cls.package, cls.root])
        cls.prefix = os.path.join(cls.root, "usr")

    @classmethod
    def tearDownClass(cls):
        if REAL_INSTALL:
            run(["dpkg", "--purge", "quorvix"])
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def test_control_fields(self):
        cases = [("Package", "quorvix"), ("Version", VERSION), ("Architecture", self.arch),
                 ("Section", "math"), ("Priority", "optional")]
        for field, expected in cases:
            with self.subTest(field=field):
                self.assertEqual(control_field(self.package, field), expected)
        self.assertTrue(control_field(self.package, "Maintainer"))
        self.assertTrue(control_field(self.package, "Description"))

    def test_depends_on_qt_runtime_and_the_cjk_font(self):
        depends = parse_depends(control_field(self.package, "Depends"))
        # The libraries come from dpkg-shlibdeps, which always adds a minimum version;
        # the Qt GUI library, with the X11 plugin, comes in through the widgets one.
        for library in ("libc6", "libstdc++6", "libqt6core6", "libqt6widgets6"):
            with self.subTest(depends=library):
                self.assertIn(library, depends, f"Depends: {depends}")
                self.assertTrue(depends[library].startswith(">= "), f"{library} {depends[library]}")
        # Either CJK font serves; a desktop with Noto CJK installs nothing more.
        self.assertIn("fonts-wqy-microhei | fonts-noto-cjk", depends)
        self.assertFalse([name for name in depends if name.endswith("-dev")],
                         f"a development package in Depends: {depends}")

    def test_contents_are_root_owned_and_only_the_layout(self):
        listing = run(["dpkg-deb", "--contents", self.package]).splitlines()
        files = set()
        for line in listing:
            permissions, owner, _size, _date, _time, path = line.split(None, 5)
            with self.subTest(path=path):
                self.assertEqual(owner, "root/root", line)
                self.assertNotIn("/../", path, line)
            if permissions.startswith("-"):
                files.add(os.path.relpath(path, "./usr"))
        self.assertEqual(files, {relative for relative, _, _ in LAYOUT})

    def test_unpacked_tree_holds_the_layout(self):
        check_installed_tree(self, self.prefix)

    def test_recommends_the_wayland_platform_plugin(self):
        self.assertEqual(parse_depends(control_field(self.package, "Recommends")),
                         {"qt6-wayland": ""})

    def test_binary_is_stripped_of_unneeded_sections(self):
        binary = os.path.join(self.prefix, "bin/quorvix")
        description = run(["file", "--brief", binary])
        self.assertIn(", stripped", description)
        sections = re.findall(r"^\s*\[\s*\d+\] (\S+)", run(["readelf", "-SW", binary]),
                              re.MULTILINE)
        for unneeded in (".comment", ".note", ".symtab", ".debug_info"):
            with self.subTest(section=unneeded):
                self.assertNotIn(unneeded, sections)

    def test_binary_is_hardened(self):
        binary = os.path.join(self.prefix, "bin/quorvix")
        header = run(["readelf", "-hW", binary])
        dynamic = run(["readelf", "-dW", binary])
        segments = run(["readelf", "-lW", binary])
        self.assertRegex(header, r"Type:\s+DYN", "a position-independent executable")
        self.assertRegex(dynamic, r"FLAGS_1\)\s+Flags:.*\bPIE\b", dynamic)
        self.assertRegex(dynamic, r"FLAGS_1\)\s+Flags:.*\bNOW\b", "bound at start (BIND_NOW)")
        self.assertIn("GNU_RELRO", segments, "read-only relocations")
        imports = elf_imports(binary)
        self.assertIn("__stack_chk_fail", imports, "stack canaries")
        # A checked call needs a size the compiler knows; the flag itself is
        # seen on the compile lines of the program's own libraries.
        flag_files = [os.path.join(BUILD_DIR, folder, "CMakeFiles", f"{target}.dir", "flags.make")
                      for folder, target in (("text", "quorvix_text"), ("core", "quorvix_core"),
                                             ("ui/tables", "quorvix_ui_tables"),
                                             ("ui/widgets", "quorvix_ui_widgets"),
                                             ("ui/window", "quorvix_ui_window"),
                                             ("app", "quorvix_app"), ("app", "quorvix"))]
        if not os.path.isfile(flag_files[0]):
            self.skipTest("no flags.make: not a Makefile build")
        for flag_file in flag_files:
            with open(flag_file, encoding="utf-8") as flags, self.subTest(flags=flag_file):
                text = flags.read()
                self.assertIn("-D_FORTIFY_SOURCE=2", text)
                self.assertIn("-fstack-protector-strong", text)

    def test_lintian_finds_nothing(self):
        # No override: the package needs none.
        done = subprocess.run(["lintian", "--display-info", "--pedantic", "--display-experimental",
                               self.package], capture_output=True, text=True)
        tags = lintian_tags(done.stdout + done.stderr)
        self.assertEqual(tags, [], done.stdout + done.stderr)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)

    def test_installed_files_are_known_to_dpkg(self):
        if not REAL_INSTALL:
            self.skipTest("only with a real dpkg -i")
        listed = set(run(["dpkg", "-L", "quorvix"]).split())
        for relative, _, _ in LAYOUT:
            with self.subTest(file=relative):
                self.assertIn(os.path.join("/usr", relative), listed)

    def test_starts_from_its_menu_entry(self):
        start_from_entry(self, os.path.join(self.prefix, ENTRY), os.path.join(self.prefix, "bin"))


if __name__ == "__main__":
    if not BUILD_DIR or not VERSION:
        raise SystemExit("set QUORVIX_BUILD_DIR and QUORVIX_VERSION")
    unittest.main(verbosity=2)
