# SPDX-FileCopyrightText: 2026 The Quorvix developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The controls as the end-to-end tests name them: the keys of each page, in
the page order of the layout, and the keys each base disables. Written here
on their own, apart from the program's tables, so that the tests check the
program against them."""

PAGE_0 = ("按钮20", "按钮19", "退格", "清空", "等号", "除号", "乘号", "减号", "加号", "小数点",
          "数字0", "数字9", "数字8", "数字7", "数字6", "数字5", "数字4", "数字3", "数字2", "数字1")
PAGE_1 = ("八进制", "十六进制", "十进制", "二进制", "字母C", "字母B", "字母A", "字母F", "字母E",
          "字母D", "按钮22", "按钮21")
PAGES = {0: PAGE_0, 1: PAGE_1}

DIGITS = tuple(f"数字{digit}" for digit in range(10))
LETTERS = ("字母A", "字母B", "字母C", "字母D", "字母E", "字母F")
# The base key of each base, by the base's text in 编辑框3.
BASE_KEYS = {"2": "二进制", "8": "八进制", "10": "十进制", "16": "十六进制"}

# The keys each base disables; every other key of both pages is enabled.
DISABLED_IN = {
    "2": {"二进制", "小数点", *DIGITS[2:], *LETTERS},
    "8": {"八进制", "小数点", "数字8", "数字9", *LETTERS},
    "10": {"十进制", *LETTERS},
    "16": {"十六进制", "小数点"},
}


def sensitivity_in(base):
    """Whether each key that a base can disable is enabled in base ("2", "8",
    "10" or "16"), as a dict of name to bool."""
    keys = (*DIGITS, *LETTERS, "小数点", *BASE_KEYS.values())
    return {key: key not in DISABLED_IN[base] for key in keys}
