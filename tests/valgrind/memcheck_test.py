# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program under valgrind's memcheck, on a display of its own:
started as a user starts it, driven through one short computation by real
clicks and one key, closed by Escape.

It must end with exit code 0, and memcheck must find no block definitely or
indirectly lost that our code allocated, and no memory error that passes
through our code. A block is ours when the first frame of its allocation
stack that is neither an allocation function nor the standard library lies
in our sources or the quorvix namespace. The toolkit's own one-time
allocations are suppressed by quorvix.supp; whatever else of the toolkit's
memcheck reports is printed, but does not fail the test.

Needs QUORVIX_BINARY (the program) and QUORVIX_SOURCE_DIR (the source tree);
runs under tests/e2e/run_under_xvfb.sh with Debian's python3 and pyatspi.
"""

import os
import shutil
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import harness  # noqa: E402

SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "quorvix.supp")
# Memcheck runs the program tens of times slower: start-up takes seconds, and
# each digit key's 100 ms pause is far longer.
TIMEOUT = 120.0
LEAK_KINDS = ("Leak_DefinitelyLost", "Leak_IndirectlyLost")
ALLOCATION_FUNCTIONS = ("malloc", "calloc", "realloc", "memalign", "posix_memalign",
                        "aligned_alloc", "operator new", "operator new[]")


def frames(error):
    """The frames of an error's first stack, as dicts of fn, obj, dir, file, line."""
    stack = error.find("stack")
    if stack is None:
        return []
    return [{child.tag: child.text or "" for child in frame} for frame in stack.findall("frame")]


def is_ours(frame, source_dir):
    return (frame.get("fn", "").startswith("quorvix::")
            or os.path.abspath(frame.get("dir", "/nowhere")).startswith(source_dir + os.sep))


def is_plumbing(frame):
    """Allocation functions, the C and C++ standard libraries and memcheck's
    own replacements: they act for their caller."""
    fn = frame.get("fn", "")
    obj = os.path.basename(frame.get("obj", ""))
    return (fn.split("(")[0] in ALLOCATION_FUNCTIONS
            or fn.startswith(("std::", "__gnu_cxx::", "void std::"))
            or "/c++/" in frame.get("dir", "")
            or obj.startswith(("vgpreload_", "libc.so", "libstdc++.so", "ld-linux")))


def owner(error, source_dir):
    """"ours" or "toolkit": who made the lost allocation, or in whose code a
    memory error struck: the first frame that is not plumbing decides."""
    for frame in frames(error):
        if not is_plumbing(frame):
            return "ours" if is_ours(frame, source_dir) else "toolkit"
    return "toolkit"


def describe(error):
    what = error.find("xwhat")
    text = what.findtext("text") if what is not None else error.findtext("what")
    lines = [f"{error.findtext('kind')}: {text}"]
    for frame in frames(error)[:16]:
        place = f"{frame.get('file')}:{frame.get('line')}" if frame.get("file") else frame.get("obj", "")
        lines.append(f"    {frame.get('fn', '???')} ({place})")
    return "\n".join(lines)


class MemcheckTest(unittest.TestCase):

    def test_a_computation_closed_by_escape_loses_no_memory_of_ours(self):
        binary = harness.binary_path()
        source_dir = os.path.abspath(os.environ["QUORVIX_SOURCE_DIR"])
        scratch = tempfile.mkdtemp(prefix="quorvix-memcheck-")
        self.addCleanup(shutil.rmtree, scratch, ignore_errors=True)
        report = os.path.join(scratch, "memcheck.xml")
        calculator = harness.Calculator(binary="valgrind", arguments=[
            "--tool=memcheck", "--leak-check=full", "--show-leak-kinds=definite,indirect",
            "--errors-for-leak-kinds=definite,indirect", "--num-callers=40", "--gen-suppressions=all",
            f"--suppressions={SUPPRESSIONS}", "--xml=yes", f"--xml-file={report}", binary])
        self.addCleanup(calculator.kill)
        calculator.start(timeout=TIMEOUT)

        # 12 + 30 = by clicks, a second = by the Return key through the
        # polling, then 54 shown in base 16.
        calculator.click_keys("数字1", "数字2", "加号", "数字3", "数字0", "等号")
        calculator.wait_for_text("编辑框1", "42", timeout=TIMEOUT)
        calculator.focus()
        harness.press_key(harness.keycode_of("Return"))
        calculator.wait_for_text("编辑框1", "54", timeout=TIMEOUT)
        calculator.click_keys("按钮20", "十六进制")
        calculator.wait_for_text("编辑框1", "36", timeout=TIMEOUT)
        self.assertEqual(calculator.close_by_escape(timeout=TIMEOUT), 0)

        root = ElementTree.parse(report).getroot()
        errors = root.findall("error")
        by_owner = {"ours": [], "toolkit": []}
        for error in errors:
            by_owner[owner(error, source_dir)].append(error)
        for error in by_owner["toolkit"]:
            print("toolkit, not counted:", describe(error), file=sys.stderr)
            print(error.findtext("suppression/rawtext", ""), file=sys.stderr)
        suppressed = sum(int(pair.findtext("count") or 0) for pair in root.iter("pair"))
        print(f"memcheck: {len(by_owner['ours'])} errors of ours, {len(by_owner['toolkit'])} of the "
              f"toolkit, {suppressed} suppressed", file=sys.stderr)
        self.assertEqual([describe(error) for error in by_owner["ours"]], [],
                         "memcheck found errors or lost blocks of ours")


if __name__ == "__main__":
    unittest.main()
