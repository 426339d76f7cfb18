#!/usr/bin/python3
"""Draws the UI packages "Common", "UserLogin" and "SRedeemUI" under assets/ui/<Package>/:
the pictures (images/*.png), the package description (<Package>.json) and the list of every
text with its language-table key, English and Simplified Chinese (texts.json).

Every shape is drawn at twice its size and scaled down, so edges stay smooth.
Run it again after changing a picture or a screen here and commit its output:

    /usr/bin/python3 scripts/make-ui-images.py

Needs Pillow (Debian: python3-pil) and the DejaVu fonts (fonts-dejavu-core).
"""

import colorsys
import hashlib
import json
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "ui")
SCALE = 2
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# The palette of the screens.
NIGHT = (0x1E, 0x24, 0x30)
PARCHMENT = (0xF3, 0xE9, 0xD2)
BORDER = (0x8A, 0x6A, 0x3B)
GOLD = (0xD9, 0xA4, 0x41)
SLATE = (0x5B, 0x6B, 0x82)
DANGER = (0xC0, 0x39, 0x2B)
SUCCESS = (0x3F, 0xA3, 0x4D)
INK = (0x2B, 0x1D, 0x0E)
MUTED = (0x6B, 0x5A, 0x45)
WHITE = (0xFF, 0xFF, 0xFF)
GEM = (0x3A, 0x9B, 0xD9)
GEM_DARK = (0x1F, 0x5F, 0x9A)
FIELD = (0xFF, 0xFB, 0xF2)
# Links on parchment: dark amber, 5.7 : 1 against the panel.
LINK = (0x7A, 0x4F, 0x0E)


def rgba(color, alpha=1.0):
    return (*color, round(255 * alpha))


class Canvas:
    """A picture drawn at SCALE times its final size; coordinates are final pixels."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.image = Image.new("RGBA", (width * SCALE, height * SCALE), (0, 0, 0, 0))
        self.draw = ImageDraw.Draw(self.image)

    @staticmethod
    def s(values):
        return [round(v * SCALE) for v in values]

    def rounded(self, box, radius, fill=None, outline=None, width=0):
        self.draw.rounded_rectangle(self.s(box), radius=radius * SCALE, fill=fill, outline=outline,
                                    width=round(width * SCALE))

    def ellipse(self, box, fill=None, outline=None, width=0):
        self.draw.ellipse(self.s(box), fill=fill, outline=outline, width=round(width * SCALE))

    def polygon(self, points, fill):
        self.draw.polygon([tuple(self.s(p)) for p in points], fill=fill)

    def line(self, points, fill, width):
        self.draw.line([tuple(self.s(p)) for p in points], fill=fill, width=round(width * SCALE), joint="curve")
        r = width / 2
        for x, y in (points[0], points[-1]):
            self.ellipse((x - r, y - r, x + r, y + r), fill=fill)

    def shadow(self, box, radius, offset=8, alpha=0.3, blur=6):
        layer = Image.new("RGBA", self.image.size, (0, 0, 0, 0))
        x0, y0, x1, y1 = box
        ImageDraw.Draw(layer).rounded_rectangle(self.s((x0, y0 + offset, x1, y1 + offset)), radius=radius * SCALE,
                                                fill=(0, 0, 0, round(255 * alpha)))
        layer = layer.filter(ImageFilter.GaussianBlur(blur * SCALE))
        self.image = Image.alpha_composite(layer, self.image)
        self.draw = ImageDraw.Draw(self.image)

    def text(self, centre, words, size, fill, max_width=None):
        """Centred on the line's middle, so every label of a row sits on one line whatever its letters."""
        while True:
            font = ImageFont.truetype(FONT_BOLD, round(size * SCALE))
            width = self.draw.textlength(words, font=font)
            if max_width is None or width <= max_width * SCALE or size <= 8:
                break
            size -= 1
        self.draw.text(tuple(self.s(centre)), words, font=font, fill=fill, anchor="mm")

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.image.resize((self.width, self.height), Image.LANCZOS).save(path, optimize=True)


# ---- pieces of the dialogs ------------------------------------------------------------------

def panel(w, h):
    """Parchment panel with its border and soft shadow; the shadow sits inside the picture."""
    c = Canvas(w, h)
    box = (8, 4, w - 8, h - 16)
    c.shadow(box, 32)
    c.rounded(box, 32, fill=rgba(PARCHMENT), outline=rgba(BORDER), width=4)
    return c


def button(w, h, fill, radius=24):
    c = Canvas(w, h)
    c.rounded((0, 6, w, h), radius, fill=rgba(tuple(max(0, v - 48) for v in fill)))
    c.rounded((0, 0, w, h - 6), radius, fill=rgba(fill))
    return c


def input_frame(w, h, outline, width):
    c = Canvas(w, h)
    c.rounded((2, 2, w - 2, h - 2), 20, fill=rgba(FIELD), outline=rgba(outline), width=width)
    return c


def tab(w, h, selected):
    c = Canvas(w, h)
    if selected:
        c.rounded((0, 0, w, h), 24, fill=rgba(GOLD))
    else:
        c.rounded((2, 2, w - 2, h - 2), 24, fill=rgba(PARCHMENT), outline=rgba(BORDER), width=3)
    return c


def close_icon(size=96):
    c = Canvas(size, size)
    c.ellipse((4, 4, size - 4, size - 4), fill=rgba(SLATE))
    m = size * 0.32
    c.line([(m, m), (size - m, size - m)], rgba(WHITE), 9)
    c.line([(size - m, m), (m, size - m)], rgba(WHITE), 9)
    return c


def eye_icon(open_eye, size=72):
    c = Canvas(size, size)
    cx, cy = size / 2, size / 2
    c.draw.ellipse(c.s((6, cy - 20, size - 6, cy + 20)), outline=rgba(MUTED), width=5 * SCALE)
    c.ellipse((cx - 10, cy - 10, cx + 10, cy + 10), fill=rgba(MUTED))
    if not open_eye:
        c.line([(12, size - 14), (size - 12, 14)], rgba(MUTED), 6)
    return c


def check_box(on, size=64):
    c = Canvas(size, size)
    if on:
        c.rounded((2, 2, size - 2, size - 2), 14, fill=rgba(GOLD), outline=rgba(BORDER), width=3)
        c.line([(16, 33), (27, 45), (48, 20)], rgba(INK), 7)
    else:
        c.rounded((2, 2, size - 2, size - 2), 14, fill=rgba(FIELD), outline=rgba(BORDER), width=3)
    return c


def error_mark(size=40):
    c = Canvas(size, size)
    c.ellipse((1, 1, size - 1, size - 1), fill=rgba(DANGER))
    c.rounded((size / 2 - 3, 8, size / 2 + 3, 25), 3, fill=rgba(WHITE))
    c.ellipse((size / 2 - 3.5, 28, size / 2 + 3.5, 35), fill=rgba(WHITE))
    return c


def arrow_down(size=48):
    c = Canvas(size, size)
    c.polygon([(10, 16), (size - 10, 16), (size / 2, size - 14)], rgba(INK))
    return c


def gem(size, count=1, colour=GEM):
    c = Canvas(size, size)
    dark = tuple(max(0, v - 70) for v in colour)
    light = tuple(min(255, v + 90) for v in colour)
    spots = {1: [(0.5, 0.5, 0.8)], 2: [(0.36, 0.56, 0.6), (0.64, 0.44, 0.6)],
             3: [(0.5, 0.36, 0.52), (0.3, 0.64, 0.52), (0.7, 0.64, 0.52)],
             4: [(0.32, 0.34, 0.48), (0.68, 0.34, 0.48), (0.32, 0.68, 0.48), (0.68, 0.68, 0.48)]}[count]
    for fx, fy, fs in spots:
        w = size * fs
        x, y = size * fx, size * fy
        top, mid, bot = y - w * 0.42, y - w * 0.12, y + w * 0.45
        left, right = x - w / 2, x + w / 2
        c.polygon([(left + w * 0.2, top), (right - w * 0.2, top), (right, mid), (x, bot), (left, mid)], rgba(dark))
        c.polygon([(left + w * 0.24, top + w * 0.05), (right - w * 0.24, top + w * 0.05), (right - w * 0.06, mid),
                   (x, bot - w * 0.08), (left + w * 0.06, mid)], rgba(colour))
        c.polygon([(left + w * 0.24, top + w * 0.05), (x, top + w * 0.05), (x - w * 0.1, mid), (left + w * 0.06, mid)],
                  rgba(light))
    return c


def coin_sack(size):
    c = Canvas(size, size)
    s = size
    c.ellipse((s * 0.16, s * 0.3, s * 0.84, s * 0.92), fill=rgba((0x9C, 0x6B, 0x3A)))
    c.polygon([(s * 0.36, s * 0.34), (s * 0.64, s * 0.34), (s * 0.72, s * 0.14), (s * 0.28, s * 0.14)],
              rgba((0x9C, 0x6B, 0x3A)))
    c.rounded((s * 0.33, s * 0.3, s * 0.67, s * 0.37), 4, fill=rgba(BORDER))
    c.ellipse((s * 0.34, s * 0.5, s * 0.66, s * 0.82), fill=rgba(GOLD), outline=rgba(BORDER), width=s * 0.02)
    c.text((s * 0.5, s * 0.66), "$", s * 0.2, rgba(INK))
    return c


def small_set(size):
    c = Canvas(size, size)
    c.image.alpha_composite(coin_sack(size).image, (0, 0))
    g = gem(round(size * 0.55)).image
    c.image.alpha_composite(g, (round(size * 0.5 * SCALE), round(size * 0.45 * SCALE)))
    return c


def spinner(size=160, dots=12, turn=0):
    c = Canvas(size, size)
    for i in range(dots):
        a = 2 * math.pi * (i + turn) / dots
        x, y = size / 2 + math.sin(a) * size * 0.38, size / 2 - math.cos(a) * size * 0.38
        r = size * 0.07
        c.ellipse((x - r, y - r, x + r, y + r), fill=rgba(WHITE, 0.25 + 0.75 * (dots - i) / dots))
    return c


def envelope(w, h, unread):
    c = Canvas(w, h)
    c.rounded((4, 8, w - 4, h - 4), 10, fill=rgba(FIELD), outline=rgba(BORDER), width=4)
    c.line([(8, 14), (w / 2, h * 0.58), (w - 8, 14)], rgba(BORDER), 4)
    if unread:
        c.ellipse((w - 26, 0, w, 26), fill=rgba(DANGER))
    return c


def mail_icon(size=64):
    return envelope(size, round(size * 0.75), False)


def phone_icon(size=64):
    c = Canvas(size, size)
    c.rounded((size * 0.28, 4, size * 0.72, size - 4), 8, fill=rgba(SLATE))
    c.rounded((size * 0.33, 12, size * 0.67, size - 16), 3, fill=rgba(FIELD))
    c.ellipse((size / 2 - 3, size - 13, size / 2 + 3, size - 7), fill=rgba(FIELD))
    return c


def pill(w, h, colour, alpha, rim=None):
    """A pill; a thin rim keeps a dark pill visible over the dark night-stone background too."""
    c = Canvas(w, h)
    c.rounded((0, 0, w, h), h / 2, fill=rgba(colour, alpha), outline=rgba(rim, 0.8) if rim else None,
              width=3 if rim else 0)
    return c


def dark_panel(w, h):
    c = Canvas(w, h)
    c.rounded((0, 0, w, h), 32, fill=rgba(NIGHT, 0.9))
    return c


def list_row(w, h):
    c = Canvas(w, h)
    c.rounded((2, 2, w - 2, h - 2), 24, fill=rgba(FIELD), outline=rgba(BORDER), width=3)
    return c


# ---- pay app marks ----------------------------------------------------------------------------

PAY_APPS = [
    "DANA", "OVO", "GCASH", "PAYMAYA", "GRABPAY", "COINS", "Easypaisa", "Jazzcash", "YooMoney",
    "MobileCarriersBalance", "PAGBANK", "Messenger", "CashApp", "Tez", "PayPal", "Coinbase", "BancoInter",
    "Nubank", "LinePay", "Alipay", "Sberbank", "PromptPay", "TrueMoney", "AirPay", "Paysbuy", "gopay",
    "XLTunai", "smartfren", "Shopeepay", "AIfamart", "Kredivo", "MBBank", "MoMo", "ATMBCA", "BitCoins",
    "PagSeguro", "Amazon", "BluePay", "Boleto", "DOKUWallet", "DragonPay", "iPay88", "Paytm", "RecargaPay",
    "WaliPay", "QIWI", "WebMoney", "PayPay", "RakutenPay", "PIX", "Lazada",
]


def app_hue(name):
    """A steady colour per app, from its name; dark enough for white letters (4.5:1)."""
    h = int(hashlib.md5(name.encode()).hexdigest()[:4], 16) / 0xFFFF
    r, g, b = colorsys.hls_to_rgb(h, 0.32, 0.62)
    return round(r * 255), round(g * 255), round(b * 255)


def initials(name):
    capitals = [ch for ch in name if ch.isupper() or ch.isdigit()]
    if len(capitals) >= 2 and not name.isupper():
        return (capitals[0] + capitals[1]).upper()
    return name[:2].upper()


def pay_icon(name, size=96):
    c = Canvas(size, size)
    c.rounded((2, 2, size - 2, size - 2), size * 0.24, fill=rgba(app_hue(name)))
    c.text((size / 2, size / 2), initials(name), size * 0.4, rgba(WHITE), max_width=size * 0.8)
    return c


def pay_logo(name, w=320, h=96):
    c = Canvas(w, h)
    colour = app_hue(name)
    c.rounded((2, 2, w - 2, h - 2), 24, fill=rgba(WHITE), outline=rgba(colour), width=4)
    c.rounded((12, 12, h - 12, h - 12), 16, fill=rgba(colour))
    c.text((h / 2, h / 2), initials(name), 30, rgba(WHITE), max_width=h - 32)
    room = w - h - 24
    font = ImageFont.truetype(FONT_BOLD, 34 * SCALE)
    if c.draw.textlength(name, font=font) <= room * SCALE * 1.25:
        c.text((h + (w - h) / 2 - 6, h / 2), name, 34, rgba(colour), max_width=room)
    else:
        # A long name goes on two lines, split at the capital nearest its middle.
        cuts = [i for i in range(1, len(name)) if name[i].isupper()] or [len(name) // 2]
        cut = min(cuts, key=lambda i: abs(i - len(name) / 2))
        for line, y in ((name[:cut], h * 0.32), (name[cut:], h * 0.68)):
            c.text((h + (w - h) / 2 - 6, y), line, 28, rgba(colour), max_width=room)
    return c


# ---- package descriptions ---------------------------------------------------------------------
#
# Each package is a list of items; components are built from the small helpers below. Sizes
# follow the screens' rules: titles 64 bold, body 40, buttons 48, notes 32 (nothing below 28);
# buttons at least 320 x 120, touch targets at least 144 x 144, inputs 120 high, 32 px padding.

def hexc(color, alpha=None):
    text = "#%02X%02X%02X" % color
    return text if alpha is None else text + "%02X" % round(alpha * 255)


def rel(*types, target=""):
    return {"target": target, "types": list(types)}


def shown(controller, *pages):
    return {"display": {"controller": controller, "pages": list(pages)}}


class Texts:
    """Every design text. The language manager binds an element whose design text is a row key,
    so each English design text is its own key; `where` lists the elements ("<component>.<path>")
    that show it, for binding by path."""

    def __init__(self):
        self.rows = {}

    def add(self, component, path, en, zh):
        if en == zh:
            return  # a sample value (a number, an address), replaced by the code at run time
        row = self.rows.setdefault(en, {"key": en, "en": en, "zh": zh, "where": []})
        if row["zh"] != zh:
            raise SystemExit(f"{component}.{path}: '{en}' is '{row['zh']}' elsewhere, '{zh}' here")
        row["where"].append(f"{component}.{path}")

    def list(self):
        return list(self.rows.values())


class Package:
    def __init__(self, name, pid):
        self.name, self.id = name, pid
        self.items = []
        self.images = {}
        self.texts = Texts()

    def image(self, name, canvas, scale9=None):
        self.images[name] = canvas
        item = {"id": name, "name": name, "type": "image", "file": f"images/{name}.png"}
        if scale9:
            item["scale9"] = list(scale9)
        self.items.append(item)

    def movieclip(self, name, frames, interval):
        self.items.append({"id": name, "name": name, "type": "movieclip", "frames": frames, "interval": interval})

    def component(self, comp):
        self.items.append(comp.description())

    def check(self):
        """Every reference inside the package resolves: sources, gears, movie clip frames."""
        names = {item["name"] for item in self.items}
        problems = []
        for item in self.items:
            for frame in item.get("frames", []):
                if frame not in names:
                    problems.append(f"{item['name']}: frame {frame}")
            if item["type"] != "component":
                continue
            controllers = {c["name"]: c["pages"] for c in item.get("controllers", [])}
            seen = set()
            for child in item["children"]:
                where = f"{item['name']}/{child['name']}"
                if child["name"] in seen:
                    problems.append(f"{where}: name used twice")
                seen.add(child["name"])
                if "src" in child and child["src"] not in names:
                    problems.append(f"{where}: src {child['src']}")
                gear = child.get("gear", {}).get("display")
                if gear and not set(gear["pages"]) <= set(controllers.get(gear["controller"], [])):
                    problems.append(f"{where}: gear {gear}")
                for url in (child.get("url"), child.get("defaultItem")):
                    if url and url.startswith(f"ui://{self.name}/") and url.split("/")[-1] not in names:
                        problems.append(f"{where}: url {url}")
        if problems:
            raise SystemExit(f"{self.name}: " + "; ".join(problems))

    def write(self, root):
        self.check()
        folder = os.path.join(root, self.name)
        for name, canvas in self.images.items():
            canvas.save(os.path.join(folder, "images", name + ".png"))
        with open(os.path.join(folder, self.name + ".json"), "w", encoding="utf-8") as out:
            json.dump({"name": self.name, "id": self.id, "items": self.items}, out, ensure_ascii=False, indent=1)
            out.write("\n")
        if self.texts.rows:
            with open(os.path.join(folder, "texts.json"), "w", encoding="utf-8") as out:
                json.dump(self.texts.list(), out, ensure_ascii=False, indent=1)
                out.write("\n")
        return folder


class Comp:
    """A component item being built; `texts` records each design text under this component."""

    def __init__(self, pkg, name, width, height, extension="", **fields):
        self.pkg, self.name, self.width, self.height = pkg, name, width, height
        self.fields = dict(fields)
        if extension:
            self.fields["extension"] = extension
        self.children, self.controllers, self.transitions = [], [], []

    def description(self):
        d = {"id": self.name, "name": self.name, "type": "component", "width": self.width, "height": self.height}
        d.update(self.fields)
        if self.controllers:
            d["controllers"] = self.controllers
        d["children"] = self.children
        if self.transitions:
            d["transitions"] = self.transitions
        return d

    def controller(self, name, pages, selected=0):
        self.controllers.append({"name": name, "pages": pages, "selected": selected})

    def add(self, child):
        self.children.append(child)
        return child

    def text_row(self, path, en, zh):
        self.pkg.texts.add(self.name, path, en, zh)

    # Children.
    def graph(self, name, x, y, w, h, fill, radius=0, line=None, line_size=0, **kw):
        g = {"type": "graph", "name": name, "x": x, "y": y, "width": w, "height": h,
             "shape": "roundRect" if radius else "rect", "fillColor": fill}
        if radius:
            g["radius"] = radius
        if line:
            g["lineColor"], g["lineSize"] = line, line_size
        g.update(kw)
        return self.add(g)

    def img(self, name, src, x, y, w, h, **kw):
        return self.add({"type": "image", "name": name, "src": src, "x": x, "y": y, "width": w, "height": h, **kw})

    def text(self, name, en, zh, x, y, w, h, size=40, color=INK, bold=False, align="left", valign="middle",
             kind="text", auto="none", single=True, **kw):
        key = kw.pop("key", name)
        t = {"type": kind, "name": name, "x": x, "y": y, "width": w, "height": h, "text": en, "fontSize": size,
             "color": hexc(color), "bold": bold, "align": align, "verticalAlign": valign, "autoSize": auto,
             "singleLine": single}
        t.update(kw)
        if en:
            self.text_row(key, en, zh)
        return self.add(t)

    def title(self, en, zh, y=56):
        """The dialog's title, centred, clear of the close button."""
        return self.text("title", en, zh, 160, y, self.width - 320, 96, size=64, bold=True, align="center",
                         auto="shrink", relations=[rel("center-center")])

    def use(self, name, src, x, y, w=None, h=None, **kw):
        c = {"type": "component", "name": name, "src": src, "x": x, "y": y}
        if w is not None:
            c["width"], c["height"] = w, h
        c.update(kw)
        return self.add(c)

    def button(self, name, src, en, zh, x, y, w, h=128, **kw):
        self.pkg.texts.add(self.name, f"{name}.title", en, zh)
        return self.use(name, src, x, y, w, h, title=en, **kw)

    def loader(self, name, x, y, w, h, url="", fill="scale", **kw):
        return self.add({"type": "loader", "name": name, "x": x, "y": y, "width": w, "height": h, "url": url,
                         "fill": fill, "align": "center", "verticalAlign": "middle", **kw})


# ---- shared pieces ------------------------------------------------------------------------------

BUTTON_PAGES = ["up", "down", "over", "selectedOver", "disabled", "selectedDisabled"]
W = 1080
H = 1920


def add_frames(pkg):
    """Scalable frames: panels, buttons, inputs, tabs, rows, the toast pill and the waiting panel."""
    pkg.image("panel", panel(160, 160), (48, 48, 48, 48))
    pkg.image("btn_primary", button(96, 128, GOLD), (32, 30, 32, 36))
    pkg.image("btn_secondary", button(96, 128, SLATE), (32, 30, 32, 36))
    pkg.image("btn_danger", button(96, 128, DANGER), (32, 30, 32, 36))
    pkg.image("input_frame", input_frame(80, 120, BORDER, 3), (28, 28, 28, 28))
    pkg.image("input_frame_no", input_frame(80, 120, DANGER, 4), (28, 28, 28, 28))
    pkg.image("tab_on", tab(80, 112, True), (30, 30, 30, 30))
    pkg.image("tab_off", tab(80, 112, False), (30, 30, 30, 30))
    pkg.image("list_row", list_row(80, 176), (30, 30, 30, 30))
    pkg.image("toast_bg", pill(240, 120, NIGHT, 0.9, rim=GOLD), (60, 59, 60, 59))
    pkg.image("waiting_bg", dark_panel(120, 120), (40, 40, 40, 40))
    for k in range(12):
        pkg.image(f"spin_{k}", spinner(turn=k))
    pkg.movieclip("spinner", [f"spin_{k}" for k in range(12)], 1 / 12)


def add_toast(pkg):
    """"新通用提示": the toast, a label whose title is the message, on a dark pill."""
    c = Comp(pkg, "新通用提示", W, 120, "Label", opaque=False, label={"title": "Done"})
    c.img("bg", "toast_bg", 60, 0, 960, 120, relations=[rel("center-center")])
    c.text("title", "Done", "完成", 96, 0, 888, 120, size=40, color=WHITE, align="center", auto="shrink",
           relations=[rel("center-center")])
    pkg.component(c)


def add_waiting(pkg, name, en, zh):
    """A waiting tip: dark panel, turning dots and one line."""
    c = Comp(pkg, name, 560, 400, opaque=True)
    c.img("bg", "waiting_bg", 0, 0, 560, 400, relations=[rel("size")])
    c.add({"type": "movieclip", "name": "spinner", "src": "spinner", "x": 200, "y": 64, "width": 160,
           "height": 160, "playing": True})
    c.text("tip", en, zh, 32, 264, 496, 72, size=40, color=WHITE, align="center", auto="shrink")
    pkg.component(c)


def add_buttons(pkg):
    for name, src, ink in (("PrimaryButton", "btn_primary", INK), ("SecondaryButton", "btn_secondary", WHITE),
                           ("DangerButton", "btn_danger", WHITE)):
        c = Comp(pkg, name, 400, 128, "Button", button={"mode": "common"})
        c.controller("button", BUTTON_PAGES)
        c.img("bg", src, 0, 0, 400, 128, relations=[rel("size")])
        c.add({"type": "text", "name": "title", "x": 16, "y": 0, "width": 368, "height": 122, "fontSize": 48,
               "color": hexc(ink), "bold": True, "align": "center", "verticalAlign": "middle", "autoSize": "shrink",
               "singleLine": True, "relations": [rel("size")]})
        pkg.component(c)
    # A text button: words in the link colour, the whole box (120 high) takes the touch.
    c = Comp(pkg, "LinkButton", 400, 120, "Button", button={"mode": "common"})
    c.controller("button", BUTTON_PAGES)
    c.add({"type": "text", "name": "title", "x": 0, "y": 0, "width": 400, "height": 120, "fontSize": 40,
           "color": hexc(LINK), "bold": True, "align": "center", "verticalAlign": "middle", "autoSize": "shrink",
           "singleLine": True, "relations": [rel("size")]})
    pkg.component(c)
    c = Comp(pkg, "CloseButton", 144, 144, "Button", button={"mode": "common"})
    c.controller("button", BUTTON_PAGES)
    c.img("icon", "icon_close", 24, 24, 96, 96)
    pkg.component(c)
    # Tabs of the e-mail / phone switch: Email shows "on" at type 0, Phone at type 1, so both
    # follow the dialog's own "type" index.
    for name, pages in (("EmailTab", ["on", "off"]), ("PhoneTab", ["off", "on"])):
        c = Comp(pkg, name, 376, 112, "Button", button={"mode": "common"})
        c.controller("type", pages)
        c.img("on", "tab_on", 0, 0, 376, 112, relations=[rel("size")], gear=shown("type", "on"))
        c.img("off", "tab_off", 0, 0, 376, 112, relations=[rel("size")], gear=shown("type", "off"))
        c.add({"type": "text", "name": "title", "x": 16, "y": 0, "width": 344, "height": 112, "fontSize": 40,
               "color": hexc(INK), "bold": True, "align": "center", "verticalAlign": "middle",
               "autoSize": "shrink", "singleLine": True})
        pkg.component(c)
    # The agree switch: "switch" on/off, and "shake" when the terms were not accepted.
    c = Comp(pkg, "AgreeSwitch", 144, 144, "Button", button={"mode": "common"})
    c.controller("switch", ["on", "off"])
    c.img("on", "check_on", 40, 40, 64, 64, gear=shown("switch", "on"))
    c.img("off", "check_off", 40, 40, 64, 64, gear=shown("switch", "off"))
    c.transitions.append({"name": "shake", "items": [
        {"time": 0, "target": "", "type": "xy", "value": [0, 0], "relative": True,
         "tween": {"duration": 0.05, "ease": "quadOut", "value": [-16, 0]}},
        {"time": 0.05, "target": "", "type": "xy", "value": [-16, 0], "relative": True,
         "tween": {"duration": 0.1, "ease": "quadInOut", "value": [16, 0]}},
        {"time": 0.15, "target": "", "type": "xy", "value": [16, 0], "relative": True,
         "tween": {"duration": 0.1, "ease": "quadInOut", "value": [-12, 0]}},
        {"time": 0.25, "target": "", "type": "xy", "value": [-12, 0], "relative": True,
         "tween": {"duration": 0.05, "ease": "quadOut", "value": [0, 0]}}]})
    pkg.component(c)
    c = Comp(pkg, "EyeButton", 144, 120, "Button", button={"mode": "check"})
    c.controller("button", BUTTON_PAGES)
    c.img("closed", "icon_eye_closed", 36, 24, 72, 72, gear=shown("button", "up", "over", "disabled"))
    c.img("open", "icon_eye_open", 36, 24, 72, 72, gear=shown("button", "down", "selectedOver", "selectedDisabled"))
    pkg.component(c)


def add_fields(pkg):
    """Input fields: a component holding a text input of its own name, with "state" ok/no."""
    fields = (
        ("EmailField", "emailInput", "icon_mail", "Email address", "邮箱地址", False),
        ("PasswordField", "pwdInput", None, "Password (6+ characters)", "密码（至少6位）", True),
        ("PasswordConfirmField", "pwdConfirmInput", None, "Repeat password", "再次输入密码", True),
        ("SecureCodeField", "secureCodeInput", None, "Security code", "验证码", False),
        ("FirstNameField", "firstNameInput", None, "First name", "名", False),
        ("LastNameField", "lastNameInput", None, "Last name", "姓", False),
    )
    for comp_name, input_name, icon, en, zh, password in fields:
        c = Comp(pkg, comp_name, 784, 120)
        c.controller("state", ["ok", "no"])
        c.img("frame", "input_frame", 0, 0, 784, 120, relations=[rel("size")], gear=shown("state", "ok"))
        c.img("frameNo", "input_frame_no", 0, 0, 784, 120, relations=[rel("size")], gear=shown("state", "no"))
        left = 32
        if icon:
            c.img("icon", icon, 28, 36, 64, 48)
            left = 112
        right = 144 if password else 32
        c.add({"type": "input", "name": input_name, "x": left, "y": 20, "width": 784 - left - right, "height": 80,
               "text": "", "prompt": en, "fontSize": 40, "color": "#4C4F53", "align": "left",
               "verticalAlign": "middle", "autoSize": "none", "singleLine": True, "password": password,
               "maxLength": 64})
        pkg.texts.add(comp_name, f"{input_name}", en, zh)
        if password:
            c.use("viewBtn", "EyeButton", 640, 0)
        pkg.component(c)
    # Region picker: the calling code list, "+" shown before the chosen code.
    c = Comp(pkg, "RegionItem", 240, 120, "Button", button={"mode": "common"})
    c.controller("button", BUTTON_PAGES)
    c.graph("bg", 0, 0, 240, 120, hexc(FIELD), relations=[rel("size")])
    c.graph("hover", 0, 0, 240, 120, hexc(GOLD), relations=[rel("size")], gear=shown("button", "down", "selectedOver"))
    c.add({"type": "text", "name": "title", "x": 24, "y": 0, "width": 192, "height": 120, "fontSize": 40,
           "color": hexc(INK), "align": "left", "verticalAlign": "middle", "autoSize": "none", "singleLine": True})
    pkg.component(c)
    c = Comp(pkg, "RegionCombo", 232, 120, "ComboBox",
             comboBox={"items": ["1"], "selectedIndex": 0, "visibleItemCount": 8, "dropdownItem": "ui://UserLogin/RegionItem"})
    c.controller("button", BUTTON_PAGES)
    c.img("frame", "input_frame", 0, 0, 232, 120, relations=[rel("size")])
    c.add({"type": "text", "name": "plus", "x": 28, "y": 0, "width": 32, "height": 120, "text": "+", "fontSize": 40,
           "color": hexc(INK), "align": "left", "verticalAlign": "middle", "autoSize": "none", "singleLine": True})
    c.add({"type": "text", "name": "title", "x": 60, "y": 0, "width": 112, "height": 120, "text": "1",
           "fontSize": 40, "color": hexc(INK), "align": "left", "verticalAlign": "middle", "autoSize": "shrink",
           "singleLine": True})
    c.img("arrow", "icon_arrow_down", 168, 36, 48, 48)
    pkg.component(c)
    # Phone fields: a caption ("tip"), the region picker and the number ("input").
    for comp_name in ("PhoneField",):
        c = Comp(pkg, comp_name, 784, 176)
        c.text("tip", "Phone number", "手机号码", 8, 0, 768, 48, size=32, color=MUTED)
        c.use("region", "RegionCombo", 0, 56)
        c.img("frame", "input_frame", 256, 56, 528, 120)
        c.add({"type": "input", "name": "input", "x": 288, "y": 76, "width": 464, "height": 80, "text": "",
               "prompt": "Number", "fontSize": 40, "color": "#4C4F53", "align": "left", "verticalAlign": "middle",
               "autoSize": "none", "singleLine": True, "restrict": "[0-9]", "maxLength": 15, "keyboardType": 1})
        pkg.texts.add(comp_name, "input", "Number", "号码")
        pkg.component(c)


def link(words, target):
    """Rich-text link markup in the link colour."""
    return f"[url={target}][color={hexc(LINK)}]{words}[/color][/url]"


def error_tips(c, name, en, zh, x, y, w=784, **kw):
    """A red note under a field, hidden until the field is wrong."""
    c.text(name, en, zh, x, y, w, 48, size=32, color=DANGER, visible=False, **kw)


def dialog(pkg, name, width, height, en, zh, close="closeBtn"):
    """A centred dialog: parchment panel, title, close button at the top right."""
    c = Comp(pkg, name, width, height)
    c.img("bg", "panel", 0, 0, width, height, relations=[rel("size")])
    c.title(en, zh)
    if close:
        c.use(close, "CloseButton", width - 160, 32, relations=[rel("right-right")])
    return c


def body(c, name, en, zh, y, lines=2, size=40, color=INK, x=64, w=None, align="center", **kw):
    h = lines * round(size * 1.15 * 1.2) + 8
    c.text(name, en, zh, x, y, w or c.width - 2 * x, h, size=size, color=color, align=align, single=False,
           valign="middle", auto="shrink", **kw)
    return y + h


def add_icons(pkg):
    pkg.image("icon_close", close_icon())
    pkg.image("icon_eye_open", eye_icon(True))
    pkg.image("icon_eye_closed", eye_icon(False))
    pkg.image("check_on", check_box(True))
    pkg.image("check_off", check_box(False))
    pkg.image("icon_arrow_down", arrow_down())
    pkg.image("icon_mail", mail_icon())
    pkg.image("mail_read", envelope(96, 72, False))
    pkg.image("mail_unread", envelope(96, 72, True))
    # Goods pictures, named as the shop table's WGuiItemUrl, and the claimed web reward's.
    for name, canvas in (("shop_gem_1", gem(160, 1)), ("shop_gem_2", gem(160, 2)), ("shop_gem_3", gem(160, 3)),
                         ("shop_gem_4", gem(160, 4)), ("shop_coin_1", coin_sack(160)),
                         ("shop_set_1", small_set(160)), ("内购商品_g_1", gem(160, 3)),
                         ("icon_gem", gem(64, 1)), ("icon_dollar", coin_sack(64))):
        pkg.image(name, canvas)


# ---- "UserLogin" dialogs ---------------------------------------------------------------------

def email_phone_switch(c, y, tab_email="Email", tab_phone="Phone"):
    c.controller("type", ["email", "phone"])
    c.button(tab_email, "EmailTab", "Email", "邮箱", 96, y, 376, 112)
    c.button(tab_phone, "PhoneTab", "Phone", "手机", c.width - 96 - 376, y, 376, 112)


def login_dialog(pkg):
    c = dialog(pkg, "登录界面", 960, 1296, "Log In", "登录")
    email_phone_switch(c, 184)
    c.use("emailInput", "EmailField", 88, 392, gear=shown("type", "email"))
    error_tips(c, "emailErrorTips", "Invalid email address.", "邮箱地址无效。", 88, 520, gear=shown("type", "email"))
    c.use("phoneInput", "PhoneField", 88, 336, gear=shown("type", "phone"))
    error_tips(c, "phoneErrorTips", "Please enter your phone number.", "请输入手机号码。", 88, 520,
               gear=shown("type", "phone"))
    c.use("pwdInput", "PasswordField", 88, 584)
    error_tips(c, "pwdErrorTips", "At least 6 characters.", "密码至少6位。", 88, 712)
    c.button("forgotBtn", "LinkButton", "Forgot password?", "忘记密码？", 472, 768, 400, 120)
    c.button("loginBtn", "PrimaryButton", "Log In", "登录", 120, 928, 720)
    c.button("createBtn", "SecondaryButton", "Create Account", "创建账号", 120, 1088, 720)
    pkg.component(c)


def register_dialog(pkg):
    """Full screen: the panel follows the screen, the form stays centred on it."""
    c = Comp(pkg, "注册界面", W, H)
    c.img("bg", "panel", 16, 40, W - 32, H - 104, relations=[rel("size")])
    c.title("Create Account", "创建账号", y=96)
    c.use("closeBtn", "CloseButton", W - 176, 72, relations=[rel("right-right")])
    cx = [rel("center-center")]
    c.controller("type", ["email", "phone"])
    c.controller("agree", ["yes", "no"])
    c.button("Email", "EmailTab", "Email", "邮箱", 148, 232, 376, 112, relations=cx)
    c.button("Phone", "PhoneTab", "Phone", "手机", 556, 232, 376, 112, relations=cx)
    c.use("emailInput", "EmailField", 148, 440, gear=shown("type", "email"), relations=cx)
    error_tips(c, "emailErrorTips", "Invalid email address.", "邮箱地址无效。", 148, 568, gear=shown("type", "email"),
               relations=cx)
    c.use("PhoneInput", "PhoneField", 148, 384, gear=shown("type", "phone"), relations=cx)
    error_tips(c, "PhoneErrorTips", "Please enter your phone number.", "请输入手机号码。", 148, 568,
               gear=shown("type", "phone"), relations=cx)
    c.use("pwdInput", "PasswordField", 148, 632, relations=cx)
    error_tips(c, "pwdErrorTips", "At least 6 characters.", "密码至少6位。", 148, 760, relations=cx)
    c.use("pwdConfirmInput", "PasswordConfirmField", 148, 824, relations=cx)
    error_tips(c, "pwdConfirmErrorTips", "The passwords do not match.", "两次输入的密码不一致。", 148, 952, relations=cx)
    c.use("agreeBtn", "AgreeSwitch", 124, 1024, relations=cx)
    c.text("privateText", f"I agree to the {link('Terms of Use', 'l1')}, the {link('Privacy Policy', 'l2')} and the "
           f"{link('Refund Policy', 'l3')} of {{name=Brindlekeep}}.",
           f"我同意{{name=Brindlekeep}}的{link('用户协议', 'l1')}、{link('隐私政策', 'l2')}和{link('退款政策', 'l3')}。",
           276, 1024, 660, 152, size=32, kind="richtext", single=False, valign="middle", auto="shrink",
           templateVars=True, relations=cx)
    c.text("agreeTips", "Please accept the terms first.", "请先同意相关条款。", 148, 1184, 784, 48, size=32,
           color=DANGER, gear=shown("agree", "no"), relations=cx)
    c.button("signUpBtn", "PrimaryButton", "Sign Up", "注册", 180, 1264, 720, relations=cx)
    # "Already have an account?" + "Log In", one button.
    c.use("loginBtn", "AlreadyLoginButton", 180, 1432, relations=cx)
    c.button("testBtn", "SecondaryButton", "Test Fill", "测试填充", 340, 1620, 400, visible=False, relations=cx)
    pkg.component(c)
    b = Comp(pkg, "AlreadyLoginButton", 720, 144, "Button", button={"mode": "common"})
    b.controller("button", BUTTON_PAGES)
    b.text("n41", "Already have an account?", "已有账号？", 0, 0, 440, 144, size=40, color=MUTED, align="right",
           auto="shrink")
    b.add({"type": "text", "name": "title", "x": 456, "y": 0, "width": 264, "height": 144, "text": "Log In",
           "fontSize": 40, "color": hexc(LINK), "bold": True, "align": "left", "verticalAlign": "middle",
           "autoSize": "shrink", "singleLine": True})
    b.text_row("title", "Log In", "登录")
    pkg.component(b)


def small_dialogs(pkg):
    c = dialog(pkg, "邮箱确认弹窗", 880, 760, "Confirm Email", "确认邮箱", close=None)
    y = body(c, "body", "Is this your email address? We will use it for your account.",
             "这是你的邮箱地址吗？我们将用它登录你的账号。", 176)
    c.text("email", "player@example.com", "player@example.com", 64, y + 16, 752, 72, size=40, bold=True,
           align="center", auto="shrink")
    c.button("modify", "SecondaryButton", "Change", "修改", 64, 560, 360)
    c.button("confirm", "PrimaryButton", "Confirm", "确认", 456, 560, 360)
    pkg.component(c)

    c = dialog(pkg, "注册引导", 880, 720, "Create an Account", "创建账号")
    body(c, "text", "Sign up to keep your gems safe in {name=Brindlekeep} and use them on any device.",
         "注册账号，在{name=Brindlekeep}中保护你的宝石，并在任何设备上使用。", 184, lines=3, kind="richtext",
         templateVars=True)
    c.button("signUpBtn", "PrimaryButton", "Sign Up", "注册", 140, 520, 600)
    pkg.component(c)

    c = dialog(pkg, "找回密码界面", 960, 920, "Forgot Password", "找回密码")
    body(c, "body", "Enter the email of your account. We will send you a security code.",
         "请输入账号的邮箱地址，我们会向你发送验证码。", 176)
    c.use("emailInput", "EmailField", 88, 384)
    error_tips(c, "emailErrorTips", "Invalid email address.", "邮箱地址无效。", 88, 512)
    c.button("confirmBtn", "PrimaryButton", "Send Code", "发送验证码", 120, 632, 720)
    pkg.component(c)

    c = dialog(pkg, "重置密码界面", 960, 1176, "Reset Password", "重置密码")
    body(c, "body", "Enter the code from your email and a new password.", "请输入邮件中的验证码和新密码。", 176)
    c.use("secureCodeInput", "SecureCodeField", 88, 344)
    error_tips(c, "secureCodeErrorTips", "The code has at least 4 characters.", "验证码至少4位。", 88, 472)
    c.use("pwdInput", "PasswordField", 88, 536)
    error_tips(c, "pwdErrorTips", "At least 6 characters.", "密码至少6位。", 88, 664)
    c.use("pwdConfirmInput", "PasswordConfirmField", 88, 728)
    error_tips(c, "pwdConfirmErrorTips", "The passwords do not match.", "两次输入的密码不一致。", 88, 856)
    c.button("confirmBtn", "PrimaryButton", "Reset Password", "重置密码", 120, 936, 720)
    pkg.component(c)

    c = dialog(pkg, "用户账号", 960, 1200, "Account", "账号", close="closeButton")
    c.controller("state", ["登出", "登录注册"], selected=1)
    out = shown("state", "登出")
    inn = shown("state", "登录注册")
    c.text("signedIn", "Logged in as", "当前账号", 64, 184, 832, 56, size=32, color=MUTED, align="center", gear=out)
    c.text("email", "player@example.com", "player@example.com", 64, 248, 832, 72, size=40, bold=True,
           align="center", auto="shrink", gear=out)
    c.button("logout", "SecondaryButton", "Log Out", "退出登录", 120, 376, 720, gear=out)
    c.button("Cancelaccount", "DangerButton", "Delete Account", "注销账号", 120, 536, 720, gear=out)
    body(c, "note", "Log in to keep your gems and progress safe.", "登录账号，保护你的宝石和进度。", 184, gear=inn)
    c.button("signIn", "PrimaryButton", "Log In", "登录", 120, 376, 720, gear=inn)
    c.button("regist", "SecondaryButton", "Sign Up", "注册", 120, 536, 720, gear=inn)
    c.graph("rule", 64, 728, 832, 4, hexc(BORDER))
    c.button("TAC", "LinkButton", "Terms of Use", "用户协议", 64, 776, 400, 120)
    c.button("PP", "LinkButton", "Privacy Policy", "隐私政策", 496, 776, 400, 120)
    c.button("CU", "LinkButton", "Contact Us", "联系我们", 280, 928, 400, 120)
    pkg.component(c)

    c = dialog(pkg, "ErTips", 880, 760, "Delete Account?", "注销账号？", close="closeButton")
    body(c, "body", "Your account and all its data will be deleted. This cannot be undone.",
         "你的账号及其全部数据将被删除，且无法恢复。", 184, lines=3)
    c.button("Cancel", "SecondaryButton", "Cancel", "取消", 64, 560, 360)
    c.button("DELETE", "DangerButton", "Delete", "删除", 456, 560, 360)
    pkg.component(c)

    c = dialog(pkg, "无网络界面", 880, 680, "No Connection", "网络未连接", close="closeButton")
    body(c, "body", "Please check your network and try again.", "请检查网络后重试。", 184)
    c.button("ok", "PrimaryButton", "OK", "确定", 140, 480, 600)
    pkg.component(c)

    c = dialog(pkg, "拒绝登陆", 880, 640, "Login Refused", "拒绝登录", close="closeButton")
    body(c, "message", f"This account cannot log in. See the {link('Terms of Use', 'l1')}.",
         f"该账号无法登录，详见{link('用户协议', 'l1')}。", 184, lines=3, kind="richtext")
    pkg.component(c)

    c = dialog(pkg, "登出界面", 880, 760, "Account (test)", "账号（测试）")
    c.text("text", "Account:\nid:\n", "账号：\nid：\n", 64, 184, 752, 200, size=40, align="left", valign="top",
           single=False)
    c.button("logoutBtn", "SecondaryButton", "Log Out", "退出登录", 140, 560, 600)
    pkg.component(c)

    c = dialog(pkg, "测试页", 880, 480, "Test", "测试")
    body(c, "body", "A test dialog.", "测试对话框。", 184)
    pkg.component(c)


# ---- "UserLogin" shop, payment, mail and rewards ----------------------------------------------

def shop_dialogs(pkg):
    item = Comp(pkg, "ShopItem", 832, 176)
    item.img("bg", "list_row", 0, 0, 832, 176, relations=[rel("size")])
    item.loader("icon", 24, 16, 144, 144, url="ui://UserLogin/shop_gem_1")
    item.text("count", "+100", "+100", 192, 24, 288, 128, size=48, bold=True, auto="shrink")
    item.button("btnBuy", "PrimaryButton", "Buy", "购买", 488, 24, 320)
    pkg.component(item)
    c = dialog(pkg, "商店页面", 960, 1480, "Gem Shop", "宝石商店")
    c.add({"type": "list", "name": "itemList", "x": 64, "y": 184, "width": 832, "height": 1232,
           "defaultItem": "ui://UserLogin/ShopItem", "layout": "column", "lineGap": 24, "overflow": "scroll",
           "selectionMode": "none"})
    pkg.component(c)

    channel = Comp(pkg, "ChannelItem", 832, 176, "Button", button={"mode": "common"})
    channel.controller("button", BUTTON_PAGES)
    channel.img("bg", "list_row", 0, 0, 832, 176, relations=[rel("size")])
    channel.loader("icon", 32, 24, 427, 128, url="ui://SRedeemUI/logo_PayPal", fill="scale")
    channel.img("go", "icon_arrow_down", 744, 64, 48, 48, pivot=[0.5, 0.5], rotation=-90)
    pkg.component(channel)
    c = dialog(pkg, "paymentComponent", 960, 1560, "Choose Payment", "选择支付方式")
    view = Comp(pkg, "PaymentView", 832, 1328)
    goods = Comp(pkg, "PaymentGoods", 400, 176)
    goods.img("bg", "list_row", 0, 0, 400, 176, relations=[rel("size")])
    goods.loader("goodsIcon", 24, 16, 144, 144, url="ui://UserLogin/shop_gem_1")
    goods.text("goodsTxt", "100", "100", 184, 24, 200, 128, size=48, bold=True, auto="shrink")
    pkg.component(goods)
    price = Comp(pkg, "PaymentPrice", 400, 176)
    price.img("bg", "list_row", 0, 0, 400, 176, relations=[rel("size")])
    price.loader("priceIcon", 24, 40, 96, 96, url="ui://UserLogin/icon_dollar")
    price.text("priceTxt", "$0.99", "$0.99", 136, 24, 248, 128, size=48, bold=True, auto="shrink")
    pkg.component(price)
    view.use("goods", "PaymentGoods", 0, 0)
    view.use("price", "PaymentPrice", 432, 0)
    view.text("hint", "Pay with", "支付方式", 0, 208, 832, 56, size=32, color=MUTED)
    view.add({"type": "list", "name": "list", "x": 0, "y": 280, "width": 832, "height": 1048,
              "defaultItem": "ui://UserLogin/ChannelItem", "layout": "column", "lineGap": 24, "overflow": "scroll",
              "selectionMode": "none"})
    pkg.component(view)
    c.use("view", "PaymentView", 64, 184)
    pkg.component(c)

    c = Comp(pkg, "RewardView", 880, 880)
    com = Comp(pkg, "RewardFrame", 880, 880)
    com.img("bg", "panel", 0, 0, 880, 880, relations=[rel("size")])
    com.title("Reward Received", "获得奖励")
    com.button("Close", "PrimaryButton", "OK", "确定", 140, 680, 600)
    pkg.component(com)
    c.use("com", "RewardFrame", 0, 0)
    c.loader("icon", 296, 184, 288, 288, url="ui://UserLogin/内购商品_g_1")
    c.text("num", "100", "100", 140, 488, 600, 120, size=64, bold=True, align="center", auto="shrink")
    pkg.component(c)

    row = Comp(pkg, "MailItem", 896, 176, "Button", button={"mode": "common"})
    row.controller("button", BUTTON_PAGES)
    row.controller("state", ["read", "unread"])
    row.controller("open", ["closed", "open"])
    row.img("bg", "list_row", 0, 0, 896, 176, relations=[rel("size")])
    row.graph("openMark", 0, 0, 896, 176, hexc(GOLD, 0.25), radius=24, gear=shown("open", "open"))
    row.img("read", "mail_read", 32, 52, 96, 72, gear=shown("state", "read"))
    row.img("unread", "mail_unread", 32, 52, 96, 72, gear=shown("state", "unread"))
    row.text("title", "Purchase reward", "充值奖励", 160, 24, 704, 64, size=40, bold=True, auto="shrink")
    row.text("time", "2026-01-01 12:00:00", "2026-01-01 12:00:00", 160, 96, 704, 56, size=32, color=MUTED)
    pkg.component(row)
    c = Comp(pkg, "HistoryList", W, H)
    c.controller("type", ["loading", "empty", "list"])
    c.img("bg", "panel", 16, 40, W - 32, H - 104, relations=[rel("size")])
    c.title("Mail", "邮件", y=96)
    c.use("Close", "CloseButton", W - 176, 72, relations=[rel("right-right")])
    c.text("loading", "Loading…", "加载中…", 92, 880, 896, 72, size=40, color=MUTED, align="center",
           gear=shown("type", "loading"), relations=[rel("center-center", "middle-middle")])
    c.text("empty", "No mail yet.", "暂无邮件。", 92, 880, 896, 72, size=40, color=MUTED, align="center",
           gear=shown("type", "empty"), relations=[rel("center-center", "middle-middle")])
    c.add({"type": "list", "name": "list", "x": 92, "y": 240, "width": 896, "height": 1536,
           "defaultItem": "ui://UserLogin/MailItem", "layout": "column", "lineGap": 24, "overflow": "scroll",
           "selectionMode": "none", "gear": shown("type", "list"), "relations": [rel("size")]})
    pkg.component(c)

    c = Comp(pkg, "MailDataView", 880, 1040)
    com = Comp(pkg, "MailFrame", 880, 1040)
    com.img("bg", "panel", 0, 0, 880, 1040, relations=[rel("size")])
    com.title("Mail", "邮件")
    com.use("CloseBack", "CloseButton", 720, 32)
    com.text("contentTxt", "Your 0.99USD recharge contains 100 diamonds, which have been successfully sent to your "
             "corresponding game account. Please check it in time.Have a great gaming experience!",
             "你充值的0.99美元包含100颗钻石，已成功发放到对应的游戏账号，请及时查收。祝你游戏愉快！",
             64, 184, 752, 600, size=40, align="left", valign="top", single=False, auto="shrink")
    com.button("Close", "PrimaryButton", "OK", "确定", 140, 840, 600)
    pkg.component(com)
    c.use("com", "MailFrame", 0, 0)
    pkg.component(c)

    c = dialog(pkg, "内购奖励", 880, 960, "Purchase Reward", "购买奖励", close=None)
    c.controller("icon", ["hf", "gem"])
    c.loader("icon", 296, 176, 288, 288, url="ui://UserLogin/内购商品_g_1")
    c.text("reward1", "+100", "+100", 140, 480, 600, 96, size=64, bold=True, align="center", auto="shrink")
    c.text("reward2", "+100", "+100", 140, 584, 600, 64, size=40, color=MUTED, align="center", auto="shrink")
    c.button("btnClaim", "PrimaryButton", "Claim", "领取", 140, 760, 600)
    pkg.component(c)


# ---- the packages ---------------------------------------------------------------------------

def common():
    pkg = Package("Common", "cmn0")
    add_frames(pkg)
    add_toast(pkg)
    add_waiting(pkg, "请求中提示", "Please wait…", "请稍候…")
    return pkg


def user_login():
    pkg = Package("UserLogin", "usl0")
    add_frames(pkg)
    add_icons(pkg)
    add_buttons(pkg)
    add_fields(pkg)
    add_toast(pkg)
    add_waiting(pkg, "请求中提示", "Please wait…", "请稍候…")
    add_waiting(pkg, "NetLoading", "Loading…", "加载中…")
    login_dialog(pkg)
    register_dialog(pkg)
    small_dialogs(pkg)
    shop_dialogs(pkg)
    return pkg


def s_redeem_ui():
    pkg = Package("SRedeemUI", "srd0")
    for name in PAY_APPS:
        pkg.image("logo_" + name, pay_logo(name))
        pkg.image("icon_" + name, pay_icon(name))
    return pkg


def main():
    root = os.path.normpath(ROOT)
    for pkg in (common(), user_login(), s_redeem_ui()):
        folder = pkg.write(root)
        print(f"{pkg.name}: {len(pkg.items)} items, {len(pkg.images)} pictures, {len(pkg.texts.rows)} texts "
              f"in {os.path.relpath(folder)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
