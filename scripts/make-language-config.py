#!/usr/bin/python3
"""Writes assets/language_config.json, the language table.

Rows: the language list, the font per language, the texts the code shows by key (toasts and
messages), then one row per text key of the UI packages (assets/ui/<Package>/texts.json,
whose keys are "<component>.<path>"). Running it again gives the same file.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "assets", "language_config.json")
PACKAGES = os.path.join(ROOT, "assets", "ui")
LANGUAGES = ("en", "zh")

BASE_ROWS = [
    {"textKey": "languageName", "en": "English", "zh": "简体中文"},
    {"textKey": "textFont", "en": "DejaVuSans", "zh": "WenQuanYi Micro Hei"},
]

# Texts the code shows by key; the English text is its own key.
MESSAGES = [
    ("Login Successful", "登录成功"),
    ("Register Successful", "注册成功"),
    ("Logout Successful", "登出成功"),
    ("Send Secure Code Successful", "验证码发送成功"),
    ("Cancel Account Successful", "账号注销成功"),
    ("Invalid email address.", "邮箱地址无效。"),
    ("Invalid email format. No spaces allowed.", "邮箱格式无效，不能包含空格。"),
    ("Already have an account?", "已有账号？"),
    ("Register Error:", "注册失败："),
    ("Logout Error:", "登出失败："),
    ("Error:", "错误："),
    # The pay screens: the shop's notice, the mail text ({0} dollars, {1} count, {2} goods name).
    ("Purchase Successful", "购买成功"),
    (
        "Your {0}USD recharge contains {1} {2}, which have been successfully sent to your corresponding game "
        "account. Please check it in time.Have a great gaming experience!",
        "你充值的{0}美元包含{1}颗{2}，已成功发放到对应的游戏账号，请及时查收。祝你游戏愉快！",
    ),
    ("diamonds", "钻石"),
]


def package_rows():
    rows = {}
    if not os.path.isdir(PACKAGES):
        return rows
    for package in sorted(os.listdir(PACKAGES)):
        path = os.path.join(PACKAGES, package, "texts.json")
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as f:
            for text in json.load(f):
                missing = [code for code in LANGUAGES if code not in text]
                if missing:
                    raise SystemExit("%s: %s has no %s" % (path, text["key"], ", ".join(missing)))
                rows[text["key"]] = {"textKey": text["key"], **{code: text[code] for code in LANGUAGES}}
    return rows


def main():
    rows = list(BASE_ROWS)
    rows += [{"textKey": en, "en": en, "zh": zh} for en, zh in MESSAGES]
    rows += [row for _, row in sorted(package_rows().items())]
    with open(OUT, "w", encoding="utf-8") as out:
        out.write("[\n")
        out.write(",\n".join("  " + json.dumps(row, ensure_ascii=False) for row in rows))
        out.write("\n]\n")
    print("%s: %d rows" % (OUT, len(rows)))


if __name__ == "__main__":
    main()
