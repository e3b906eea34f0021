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


# The accessible names outside Chinese and C, where each control is named by
# what it is; in Chinese and C the names are the control names above.
NAMES = {
    "en_US.UTF-8": {
        "八进制": "Octal", "编辑框4": "Operator", "编辑框3": "Current base", "编辑框2": "First number",
        "编辑框1": "Display", "分组框1": "Display area", "十六进制": "Hexadecimal", "十进制": "Decimal",
        "二进制": "Binary", "字母C": "C", "字母B": "B", "字母A": "A", "字母F": "F", "字母E": "E",
        "字母D": "D", "组合框1": "Pending operation", "按钮22": "Digits and operators",
        "按钮21": "Digits and operators", "按钮20": "Letters and bases", "按钮19": "Letters and bases",
        "退格": "Backspace", "清空": "Clear", "等号": "Equals", "除号": "Divide", "乘号": "Multiply",
        "减号": "Minus", "加号": "Plus", "小数点": "Decimal point", "数字0": "0", "数字9": "9",
        "数字8": "8", "数字7": "7", "数字6": "6", "数字5": "5", "数字4": "4", "数字3": "3",
        "数字2": "2", "数字1": "1", "选择夹1": "Keys",
    },
    "de_DE.UTF-8": {
        "八进制": "Oktal", "编辑框4": "Operator", "编辑框3": "Aktuelle Basis", "编辑框2": "Erste Zahl",
        "编辑框1": "Anzeige", "分组框1": "Anzeigebereich", "十六进制": "Hexadezimal", "十进制": "Dezimal",
        "二进制": "Binär", "字母C": "C", "字母B": "B", "字母A": "A", "字母F": "F", "字母E": "E",
        "字母D": "D", "组合框1": "Anstehende Rechenart", "按钮22": "Ziffern und Operatoren",
        "按钮21": "Ziffern und Operatoren", "按钮20": "Buchstaben und Basen",
        "按钮19": "Buchstaben und Basen", "退格": "Rücktaste", "清空": "Löschen", "等号": "Gleich",
        "除号": "Geteilt durch", "乘号": "Mal", "减号": "Minus", "加号": "Plus", "小数点": "Dezimalpunkt",
        "数字0": "0", "数字9": "9", "数字8": "8", "数字7": "7", "数字6": "6", "数字5": "5",
        "数字4": "4", "数字3": "3", "数字2": "2", "数字1": "1", "选择夹1": "Tasten",
    },
}
# A language without a translation is English.
NAMES["it_IT.UTF-8"] = NAMES["en_US.UTF-8"]


def name_in(lang, control):
    """The accessible name of a control under LANG=lang."""
    return NAMES[lang][control] if lang in NAMES else control

