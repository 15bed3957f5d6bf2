#!/usr/bin/python3
"""Builds data/QELTORF.TTF, the card font "QeltorF", from DejaVu Sans.

The font holds the card indices, each also turned upside down, the four suit
signs (upright and turned; the diamond serves both ways), the digits and the
capital letters the table writes in it. DejaVu Sans's licence allows derived
fonts under another name; the notice is kept in the font's copyright field.

    /usr/bin/python3 tools/make_card_font.py [source.ttf] [out.ttf]
(Debian's python3 with the python3-fontforge module.)
"""
import math
import os
import sys

import fontforge
import psMat

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
OUT = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, "..", "data", "QELTORF.TTF")

src = fontforge.open(SRC)
em = src.em
cap = 0.73 * em          # height of capitals and digits

font = fontforge.font()
font.encoding = "UnicodeBmp"
font.em = em
font.fontname = "QeltorF"
font.familyname = "QeltorF"
font.fullname = "QeltorF"
font.weight = "Regular"
font.copyright = ("Card glyphs for Kestrix, derived from DejaVu Sans. Bitstream Vera and DejaVu changes are "
                  "in the public domain or under the Bitstream Vera licence; this font is renamed as it asks.")
font.version = "1.0"
# A tight line: the cell's top is just above the capitals, as the table's
# glyph offsets expect.
font.ascent = int(0.80 * em)
font.descent = int(0.20 * em)
for attr, val in (("os2_winascent", int(0.80 * em)), ("os2_windescent", int(0.20 * em)),
                  ("os2_typoascent", int(0.80 * em)), ("os2_typodescent", -int(0.20 * em)),
                  ("os2_typolinegap", 0), ("hhea_ascent", int(0.80 * em)), ("hhea_descent", -int(0.20 * em)),
                  ("hhea_linegap", 0)):
    setattr(font, attr, val)
for attr in ("os2_winascent_add", "os2_windescent_add", "os2_typoascent_add", "os2_typodescent_add",
             "hhea_ascent_add", "hhea_descent_add"):
    setattr(font, attr, False)


def copy_glyph(src_code, dst_code, transform=None, width=None):
    """Copies a source glyph's outline into the new font at dst_code."""
    src.selection.select(("unicode",), src_code)
    src.copy()
    font.selection.select(("unicode",), dst_code)
    font.paste()
    g = font[dst_code]
    if transform is not None:
        g.transform(transform)
    if width is not None:
        g.width = width
    return g


def turned(g):
    """Turns glyph g upside down in its own box (the band 0..cap high)."""
    g.transform(psMat.compose(psMat.translate(-g.width / 2.0, -cap / 2.0),
                              psMat.compose(psMat.rotate(math.pi), psMat.translate(g.width / 2.0, cap / 2.0))))


def fit_to_cap(g, height=cap):
    """Scales a symbol so it stands on the baseline and reaches `height`."""
    xmin, ymin, xmax, ymax = g.boundingBox()
    s = height / float(ymax - ymin)
    g.transform(psMat.compose(psMat.translate(-xmin, -ymin), psMat.scale(s)))
    side = 0.06 * em
    g.transform(psMat.translate(side, 0))
    g.width = int((xmax - xmin) * s + 2 * side)


# Digits and capitals as they are.
for c in list("0123456789") + [chr(x) for x in range(ord("A"), ord("Z") + 1) if chr(x) not in "XZ"]:
    copy_glyph(ord(c), ord(c))
copy_glyph(ord(" "), ord(" "))

# Card indices stand in a narrow corner: digits and capitals are condensed.
CONDENSE = 0.8
for c in list("0123456789") + [chr(x) for x in range(ord("A"), ord("Z") + 1) if chr(x) not in "XZ"]:
    g = font[ord(c)]
    g.transform(psMat.scale(CONDENSE, 1.0))
    g.width = int(g.width * CONDENSE)

# Upright indices "2".."9", "J", "Q", "K", "A" are the plain characters; the
# ten is "10" squeezed into one cell under "]".
one_w = src[ord("1")].width
src.selection.select(("unicode",), ord("1"))
src.copy()
font.selection.select(("unicode",), ord("]"))
font.paste()
g10 = font[ord("]")]
zero = font[ord("0")]
g10.addReference(zero.glyphname, psMat.translate(one_w * 0.72, 0))
g10.unlinkRef()
g10.transform(psMat.scale(0.72, 1.0))
g10.width = int((one_w * 0.72 + zero.width) * 0.72)

# Turned indices.
turned_of = {"2": "@", "3": "#", "4": "$", "5": "%", "6": "^", "7": "&", "8": "*", "9": "(",
             "]": "[", "J": "j", "Q": "q", "K": "k", "A": "a"}
for up, down in turned_of.items():
    font.selection.select(("unicode",), ord(up))
    font.copy()
    font.selection.select(("unicode",), ord(down))
    font.paste()
    turned(font[ord(down)])

# Suit signs from the filled card suits. Each is drawn smaller than its cell
# (SIGN_SCALE about the cell's centre, the advance kept): the card faces put
# pips beside the corner index and next to one another at fixed places, and
# signs filling the whole cell ran into the index and into each other.
SIGN_SCALE = 0.75
suits = {"z": 0x2660, "X": 0x2665, "v": 0x2663, "/": 0x2666}
for ch, code in suits.items():
    g = copy_glyph(code, ord(ch))
    height = cap * (1.05 if ch == "/" else 1.0)
    fit_to_cap(g, height)
    cx, cy = g.width / 2.0, height / 2.0
    g.transform(psMat.compose(psMat.translate(-cx, -cy),
                              psMat.compose(psMat.scale(SIGN_SCALE), psMat.translate(cx, cy))))
for up, down in (("z", "x"), ("X", "Z"), ("v", "b")):
    font.selection.select(("unicode",), ord(up))
    font.copy()
    font.selection.select(("unicode",), ord(down))
    font.paste()
    turned(font[ord(down)])

for g in font.glyphs():
    g.removeOverlap()
    g.correctDirection()
font.generate(os.path.abspath(OUT))
print("wrote", os.path.abspath(OUT), "with", sum(1 for _ in font.glyphs()), "glyphs")
