# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The window as assistive technology sees it: every control on the
accessibility bus under its name with a role that fits, the keys that the
current base disables reported as not sensitive, a keyboard focus that Tab
and Shift+Tab move through the shown, enabled controls and that the window
draws where it is, and the out-of-sight stores closed to every client of the
bus."""

import subprocess
import time
import unittest

import pyatspi

import harness
from controls import BASE_KEYS, DISABLED_IN, NAMES, PAGE_0, PAGE_1, name_in
from harness import Calculator, CalculatorTestCase
from test_desktop_hidpi import settled_capture

EDIT_BOXES = ("编辑框1", "编辑框2", "编辑框3", "编辑框4")
SHOWN_BOXES = ("编辑框1", "编辑框2", "编辑框4")
# Out of sight: read-only, invisible objects on the bus that take no focus.
STORES = ("编辑框3", "组合框1")
# Shown and focusable on both pages.
COMMON_TAB_STOPS = SHOWN_BOXES

ROLES = {
    **{name: "push button" for name in PAGE_0 + PAGE_1},
    **{name: "text" for name in EDIT_BOXES},
    "组合框1": "combo box",
}
# The frame and the page container carry no role of their own in the layout;
# what the toolkit reports for them must at least be a container.
CONTAINERS = {"分组框1": ("panel", "grouping", "filler"), "选择夹1": ("panel", "filler", "page tab list")}


def states_of(accessible):
    return {pyatspi.stateToString(state) for state in accessible.getState().getStates()}


# What a refused base switch writes in the caption, per language.
REFUSED = {
    "en_US.UTF-8": "Cannot convert: number has a decimal point",
    "de_DE.UTF-8": "Zahl mit Dezimalpunkt nicht umrechenbar",
    "zh_CN.UTF-8": "存在小数点",
    "C": "存在小数点",
}
# The environments the languages are tried in, and the language each gives.
# As gettext does, the first of LC_ALL, LC_MESSAGES and LANG decides, and in
# the C and POSIX locales LANGUAGE counts for nothing.
LANGUAGE_SETTINGS = (
    ({"LANG": "en_US.UTF-8"}, "en_US.UTF-8"),
    ({"LANG": "de_DE.UTF-8"}, "de_DE.UTF-8"),
    ({"LANG": "zh_CN.UTF-8"}, "zh_CN.UTF-8"),
    ({"LANG": "C"}, "C"),
    ({"LANG": "C", "LANGUAGE": "de"}, "C"),
    ({"LANG": "de_DE.UTF-8", "LC_ALL": "POSIX", "LANGUAGE": "de"}, "C"),
    ({"LANG": "de_DE.UTF-8", "LC_MESSAGES": "C", "LANGUAGE": "de"}, "C"),
    ({"LANG": "en_US.UTF-8", "LANGUAGE": "de"}, "de_DE.UTF-8"),
)
CONTROL_NAMES = set(ROLES) | set(CONTAINERS)


def has_chinese(text):
    return any("\u3400" <= character <= "\u9fff" for character in text)


def walk(calculator):
    """Every named accessible of the window, as (name, role, states,
    interfaces), in tree order."""
    found = []
    pending = [calculator._frame()]
    while pending:
        node = pending.pop(0)
        pending.extend(child for child in node if child is not None)
        if node.name and node.getRole() != pyatspi.ROLE_FRAME:
            found.append((node.name, node.getRoleName(), states_of(node), set(node.get_interfaces())))
    return found


class LanguagesTest(unittest.TestCase):
    """The same window in each language: every control named as that language
    names it (in Chinese and C by its control name), the read-only boxes as
    read-only text, and the refusal caption in that language."""

    def start(self, environment):
        calculator = Calculator(environment=environment)
        self.addCleanup(calculator.kill)
        return calculator.start()

    def test_names_roles_and_the_refusal_caption_in_each_language(self):
        for environment, lang in LANGUAGE_SETTINGS:
            refused = REFUSED[lang]
            with self.subTest(environment=environment):
                calculator = self.start(environment)
                expected = sorted(name_in(lang, control) for control in CONTROL_NAMES)
                seen = walk(calculator)
                names = sorted(name for name, _, _, _ in seen if name != "Quorvix")
                self.assertEqual(names, expected)
                if lang in NAMES:
                    for name, role, _, _ in seen:
                        self.assertNotIn(name, CONTROL_NAMES, f"a control identifier as a {role}'s name")
                        self.assertFalse(has_chinese(name), f"a Chinese name: {name!r} ({role})")
                for control, role in ROLES.items():
                    self.assertEqual(calculator.control(name_in(lang, control)).getRoleName(), role,
                                     control)
                for box in EDIT_BOXES:
                    accessible = calculator.control(name_in(lang, box))
                    states = states_of(accessible)
                    self.assertIn("read only", states, box)
                    self.assertNotIn("editable", states, box)
                    self.assertNotIn("EditableText", accessible.get_interfaces(), box)
                calculator.click(name_in(lang, "小数点"))
                calculator.wait_for_text(name_in(lang, "编辑框1"), "0.")
                calculator.click(name_in(lang, "按钮20"))
                calculator.click(name_in(lang, "二进制"))
                calculator.wait_for_caption(refused)
                # Read back where it is, the disabled key of the current base
                # is unavailable.
                self.assertFalse(calculator.is_sensitive(name_in(lang, "十进制")))
                self.assertEqual(calculator.close_by_escape(), 0)


class AccessibilityTest(CalculatorTestCase):

    def focused(self):
        """The names of the controls that report the focused state."""
        self.calculator._index_controls()
        return [name for name in ROLES
                if self.calculator.control(name).getState().contains(pyatspi.STATE_FOCUSED)]

    def wait_for_focus_off(self, previous):
        """Waits until exactly one control has the focus and it is not previous."""
        def moved():
            now = self.focused()
            return now[0] if len(now) == 1 and now[0] != previous else None
        return harness.wait_until(moved, f"the focus to leave {previous}")

    def client_rect(self, name):
        """The control's rectangle in the window's picture."""
        geometry = self.calculator.geometry()
        x, y, width, height = self.calculator.extents(name)
        return x - geometry["x"], y - geometry["y"], width, height

    def changed_inside(self, before, after, rect):
        x, y, width, height = rect
        return any(before.at(px, py) != after.at(px, py)
                   for py in range(max(0, y), min(before.height, y + height))
                   for px in range(max(0, x), min(before.width, x + width)))

    def test_every_control_is_on_the_bus_by_name_with_a_fitting_role(self):
        for name, role in ROLES.items():
            with self.subTest(control=name):
                self.assertEqual(self.calculator.control(name).getRoleName(), role)
        for name, roles in CONTAINERS.items():
            with self.subTest(control=name):
                self.assertIn(self.calculator.control(name).getRoleName(), roles)
        for name in EDIT_BOXES:
            with self.subTest(box=name):
                self.assertIn("read only", states_of(self.calculator.control(name)))

    def test_the_combo_box_keeps_its_name_whatever_it_selects(self):
        combo = self.calculator.control("组合框1")
        for key, sign in (("加号", "+"), ("减号", "-"), ("乘号", "×"), ("除号", "÷")):
            with self.subTest(key=key):
                self.calculator.click(key)
                self.calculator.wait_for_text("编辑框4", sign)
                self.assertEqual(combo.name, "组合框1")
                self.assertEqual(combo.getRoleName(), "combo box")
                # Found by that name on a fresh look at the bus.
                self.calculator._controls.clear()
                self.assertEqual(self.calculator.control("组合框1").getRoleName(), "combo box")

    def test_disabled_keys_are_not_sensitive_in_every_base(self):
        self.calculator.click("按钮20")
        for base in ("16", "2", "8", "10"):
            with self.subTest(base=base):
                self.calculator.click(BASE_KEYS[base])
                self.calculator.wait_for_text("编辑框3", base)
                self.calculator.wait_for_state(BASE_KEYS[base], sensitive=False)
                for name in PAGE_0 + PAGE_1:
                    states = states_of(self.calculator.control(name))
                    disabled = name in DISABLED_IN[base]
                    self.assertEqual("sensitive" in states, not disabled,
                                     f"base {base}: {name} reports {sorted(states)}")
                    self.assertEqual("enabled" in states, not disabled,
                                     f"base {base}: {name} reports {sorted(states)}")

    def tab_cycle(self, shown_keys, backwards=False):
        """Presses Tab (or Shift+Tab) once around the window and checks each
        step: one control has the focus, a new one each time, and a control
        in sight looks different when it gains the focus and when it loses
        it. Gives the controls in the order visited."""
        shift = harness.keycode_of("Shift_L")
        tab = harness.keycode_of("Tab")

        def press():
            if backwards:
                harness.key_down(shift)
            harness.press_key(tab)
            if backwards:
                harness.key_up(shift)

        stops = set(COMMON_TAB_STOPS) | set(shown_keys)
        # From wherever the focus starts (a page switch may leave it on a
        # hidden key), one step puts it on a shown stop.
        previous = self.focused()[0] if self.focused() else None
        press()
        current = self.wait_for_focus_off(previous)
        visited = [current]
        picture = settled_capture(self.calculator.window)
        for _ in range(len(stops)):
            press()
            following = self.wait_for_focus_off(current)
            time.sleep(0.05)
            after = settled_capture(self.calculator.window)
            for name, what in ((following, "gains"), (current, "loses")):
                with self.subTest(control=name, focus=what, backwards=backwards):
                    self.assertTrue(self.changed_inside(picture, after, self.client_rect(name)),
                                    f"nothing changes on screen where {name} {what} the focus")
            visited.append(following)
            current, picture = following, after
        self.assertEqual(visited[-1], visited[0], f"not back at the start after one round: {visited}")
        self.assertEqual(set(visited), stops, f"visited {visited}")
        return visited[:-1]

    def test_tab_walks_the_shown_enabled_controls_with_a_visible_focus(self):
        self.calculator.focus()
        forwards = self.tab_cycle(PAGE_0)
        backwards = self.tab_cycle(PAGE_0, backwards=True)
        # Shift+Tab visits the same stops the other way round, from where
        # the forward round left the focus.
        start = forwards.index(backwards[0])
        self.assertEqual(backwards, forwards[start::-1] + forwards[:start:-1])

    def test_tab_skips_the_disabled_keys_of_page_1(self):
        self.calculator.click("按钮20")
        self.calculator.wait_for_state("八进制", showing=True)
        self.calculator.focus()
        enabled = [name for name in PAGE_1 if name not in DISABLED_IN["10"]]
        self.tab_cycle(enabled)


# What a client of the bus may try on a store, whether the store offers the
# interface or not: (store, interface, method, signature, arguments). Qt's
# bridge writes an object without editable text through its value, which a
# store does not take.
ATTEMPTS_ON_STORES = (
    ("编辑框3", "EditableText", "SetTextContents", "(s)", ("2",)),
    ("编辑框3", "EditableText", "SetTextContents", "(s)", ("x",)),
    ("编辑框3", "EditableText", "SetTextContents", "(s)", ("16",)),
    ("编辑框3", "EditableText", "InsertText", "(isi)", (0, "1", 1)),
    ("编辑框3", "EditableText", "DeleteText", "(ii)", (0, 2)),
    ("编辑框3", "EditableText", "CutText", "(ii)", (0, 1)),
    ("编辑框3", "EditableText", "PasteText", "(i)", (0,)),
    ("编辑框3", "Text", "SetSelection", "(iii)", (0, 0, 2)),
    ("编辑框3", "Text", "AddSelection", "(ii)", (0, 1)),
    ("编辑框3", "Text", "SetCaretOffset", "(i)", (1,)),
    ("编辑框3", "Action", "DoAction", "(i)", (0,)),
    ("编辑框3", "Component", "GrabFocus", None, None),
    ("编辑框3", "Component", "SetExtents", "(iiiiu)", (0, 0, 100, 30, 0)),
    ("组合框1", "EditableText", "SetTextContents", "(s)", ("/",)),
    ("组合框1", "Action", "DoAction", "(i)", (0,)),
    ("组合框1", "Selection", "SelectChild", "(i)", (3,)),
    ("组合框1", "Component", "GrabFocus", None, None),
)
# Ten million digits in one write: once taken whole in a second, and the
# program grew to 417 MB.
HUGE_WRITE = 10_000_000
MEMORY_LIMIT_KIB = 200 * 1024


class ClosedStoresTest(CalculatorTestCase):
    """The stores 编辑框3 and 组合框1 on the bus: read-only, invisible objects
    that every write and action through the bus leaves as they are."""

    def test_the_stores_are_read_only_and_invisible_with_nothing_to_act_on(self):
        for name in STORES:
            with self.subTest(store=name):
                accessible = self.calculator.control(name)
                states = states_of(accessible)
                self.assertIn("read only", states)
                for state in ("visible", "showing", "editable", "focusable"):
                    self.assertNotIn(state, states)
                interfaces = set(accessible.get_interfaces())
                self.assertEqual(interfaces & {"EditableText", "Action", "Selection", "Value"}, set())
                _, _, width, height = self.calculator.extents(name)
                self.assertEqual((width, height), (0, 0), "a place on screen")
        self.assertEqual(self.calculator.text("编辑框3"), "10", "the base reads as it is")

    def test_no_write_or_action_through_the_bus_changes_a_store(self):
        calculator = self.calculator
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=b"16", check=True,
                       timeout=harness.DEFAULT_TIMEOUT)
        calculator.click_keys("数字1", "数字2", "加号")
        calculator.wait_for_text("编辑框4", "+")
        bus = harness.accessibility_bus()
        base = calculator.control("编辑框3")
        for store, interface, method, signature, arguments in ATTEMPTS_ON_STORES:
            with self.subTest(store=store, method=f"{interface}.{method}", arguments=arguments):
                answer = harness.call_over_bus(bus, calculator.control(store), interface, method,
                                               signature, arguments)
                self.assertEqual(calculator.text("编辑框3"), "10", f"answered {answer}")
                text = base.queryText()
                self.assertEqual((text.caretOffset, text.getNSelections()), (0, 0))
                for name in STORES:
                    self.assertNotIn("focused", states_of(calculator.control(name)))
        with self.subTest(write=f"{HUGE_WRITE} digits"):
            harness.call_over_bus(bus, base, "EditableText", "SetTextContents", "(s)",
                                  ("7" * HUGE_WRITE,))
            self.assertEqual(calculator.text("编辑框3"), "10")
            self.assertLess(calculator.peak_memory_kib(), MEMORY_LIMIT_KIB)
        # The pending addition of 12 and base 10 are as they were.
        calculator.click_keys("数字3", "数字0", "等号")
        self.assertTexts({"编辑框1": "42", "编辑框2": "12", "编辑框4": "+"})
        calculator.click("按钮20")
        calculator.click("十六进制")
        self.assertTexts({"编辑框1": "2A", "编辑框3": "16"})
        self.assertEqual(calculator.close_by_escape(), 0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
