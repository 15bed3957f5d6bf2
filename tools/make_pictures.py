#!/usr/bin/python3
"""Makes Kestrix's own pictures and sounds in data/:

- the picture cards (jacks, queens, kings of every suit and the ace of
  spades) as SVG drawings ("JS.svg" ...) for the stretched layouts and as
  34 x 68 bitmaps ("JS.bmp" ...) for the small layout;
- the card back "CDBACK.bmp" and the table's "Wallpaper.bmp" (tiled patterns);
- the short sounds "AlRight.WAV", "dit1.WAV", "EndGameSLose.WAV", "WinS.WAV"
  and the opening and closing sounds "WAVE_1.WAV" .. "WAVE_3.WAV".

Bitmaps are rasterised from the SVG by ImageMagick's convert.

    /usr/bin/python3 tools/make_pictures.py
"""
import math
import os
import random
import struct
import subprocess
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")

SUIT_PATH = {
    # Suit signs drawn in a 100 x 100 box.
    "S": "M50 5 C30 35 5 45 5 65 C5 82 25 90 42 78 L35 98 L65 98 L58 78 C75 90 95 82 95 65 C95 45 70 35 50 5 Z",
    "H": "M50 95 C30 75 5 60 5 35 C5 15 20 5 32 5 C42 5 48 12 50 20 C52 12 58 5 68 5 C80 5 95 15 95 35 C95 60 70 75 50 95 Z",
    "D": "M50 3 L88 50 L50 97 L12 50 Z",
    "C": "M50 5 A20 20 0 1 1 49 5 Z M27 40 A20 20 0 1 0 28 40 Z M73 40 A20 20 0 1 0 74 40 Z M44 55 L38 98 L62 98 L56 55 Z",
}
RED = {"H", "D"}


def suit_use(suit, x, y, size, rot=0):
    colour = "#aa0000" if suit in RED else "#000000"
    s = size / 100.0
    t = f"translate({x},{y}) rotate({rot}) scale({s}) translate(-50,-50)"
    if suit == "C":
        parts = ('<circle cx="50" cy="28" r="21"/><circle cx="27" cy="58" r="21"/>'
                 '<circle cx="73" cy="58" r="21"/><path d="M45 50 L36 98 L64 98 L55 50 Z"/>')
        return f'<g transform="{t}" fill="{colour}">{parts}</g>'
    return f'<path transform="{t}" fill="{colour}" d="{SUIT_PATH[suit]}"/>'


def half_figure(rank, suit):
    """The upper half of a court card (the lower half is it turned)."""
    robe = {"S": "#1f3f8f", "H": "#b01818", "D": "#c06010", "C": "#20602a"}[suit]
    trim = "#e8c020"
    out = []
    # shoulders and robe
    out.append(f'<path d="M12 100 C12 70 25 62 50 62 C75 62 88 70 88 100 Z" fill="{robe}" stroke="#000" stroke-width="1.2"/>')
    out.append(f'<path d="M40 64 L50 100 L60 64" fill="{trim}" stroke="#000" stroke-width="0.8"/>')
    # face
    out.append('<ellipse cx="50" cy="44" rx="14" ry="17" fill="#f5d6b4" stroke="#000" stroke-width="1"/>')
    out.append('<circle cx="44.5" cy="42" r="1.6"/><circle cx="55.5" cy="42" r="1.6"/>')
    out.append('<path d="M45 52 Q50 55 55 52" stroke="#000" stroke-width="1" fill="none"/>')
    if rank == "K":
        out.append('<path d="M50 58 Q38 60 37 50 L37 56 Q40 66 50 66 Q60 66 63 56 L63 50 Q62 60 50 58 Z" fill="#7a4a20"/>')
        out.append(f'<path d="M34 30 L36 14 L43 24 L50 10 L57 24 L64 14 L66 30 Z" fill="{trim}" stroke="#000" stroke-width="1"/>')
    elif rank == "Q":
        out.append('<path d="M36 46 Q34 26 50 25 Q66 26 64 46 Q66 34 58 30 Q50 36 42 30 Q34 34 36 46 Z" fill="#6a3a18"/>')
        out.append(f'<path d="M37 27 L40 17 L45 23 L50 15 L55 23 L60 17 L63 27 Z" fill="{trim}" stroke="#000" stroke-width="1"/>')
        out.append('<circle cx="50" cy="15" r="2" fill="#d02020"/>')
    else:  # jack
        out.append(f'<path d="M34 32 Q50 14 66 32 L66 28 Q50 8 34 28 Z" fill="{robe}" stroke="#000" stroke-width="1"/>')
        out.append('<path d="M36 30 L64 30 L62 34 L38 34 Z" fill="#e8c020" stroke="#000" stroke-width="0.8"/>')
        out.append('<path d="M66 28 Q78 18 80 30" stroke="#d02020" stroke-width="2.5" fill="none"/>')
    out.append(suit_use(suit, 80, 80, 22))
    out.append(f'<text x="8" y="24" font-family="DejaVu Serif" font-weight="bold" font-size="20" fill="{"#aa0000" if suit in RED else "#000"}">{rank}</text>')
    return "".join(out)


def court_svg(rank, suit):
    bg = "#fbf3dc"
    half = half_figure(rank, suit)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="200" viewBox="0 0 100 200" '
            'preserveAspectRatio="none">'
            f'<rect x="0" y="0" width="100" height="200" fill="{bg}"/>'
            f'<g>{half}</g><g transform="rotate(180 50 100)">{half}</g>'
            '<line x1="4" y1="100" x2="96" y2="100" stroke="#000" stroke-width="1"/>'
            '<rect x="1.5" y="1.5" width="97" height="197" fill="none" stroke="#000" stroke-width="3"/></svg>')


def ace_of_spades_svg():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="100" height="200" viewBox="0 0 100 200" '
            'preserveAspectRatio="none">'
            '<rect x="0" y="0" width="100" height="200" fill="#ffffff"/>'
            '<ellipse cx="50" cy="100" rx="46" ry="90" fill="none" stroke="#1f3f8f" stroke-width="3"/>'
            '<ellipse cx="50" cy="100" rx="40" ry="82" fill="none" stroke="#e8c020" stroke-width="2"/>'
            + suit_use("S", 50, 100, 70) +
            '<text x="50" y="40" text-anchor="middle" font-family="DejaVu Serif" font-weight="bold" font-size="14" '
            'fill="#1f3f8f">KESTRIX</text></svg>')


def card_back_svg():
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">'
            '<rect width="16" height="16" fill="#1d3c8c"/>'
            '<path d="M0 8 L8 0 L16 8 L8 16 Z" fill="none" stroke="#8fb0ff" stroke-width="1.2"/>'
            '<circle cx="8" cy="8" r="2" fill="#e8c020"/></svg>')


def run(*args):
    subprocess.run(args, check=True)


def write_bmp_from_svg(svg_path, bmp_path, w, h):
    run("convert", "-background", "white", "-density", "300", svg_path, "-resize", f"{w}x{h}!",
        "-type", "TrueColor", "BMP3:" + bmp_path)


def wallpaper(path, size=96):
    """A green felt tile with a little grain, written as a 24-bit BMP."""
    rnd = random.Random(7)
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            n = rnd.randint(-9, 9)
            wave_ = int(4 * math.sin(x * 2 * math.pi / size) * math.cos(y * 2 * math.pi / size))
            g = max(0, min(255, 110 + n + wave_))
            r = max(0, min(255, 20 + n // 2))
            b = max(0, min(255, 45 + n // 2))
            row += bytes((b, g, r))
        while len(row) % 4:
            row += b"\0"
        rows.append(bytes(row))
    data = b"".join(reversed(rows))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + data)


def tone(path, parts, rate=22050):
    """Writes a mono 16-bit WAV of (frequency, milliseconds) parts."""
    frames = bytearray()
    for freq, ms in parts:
        n = int(rate * ms / 1000)
        for i in range(n):
            env = min(1.0, i / 200.0, (n - i) / 200.0)
            v = 0 if freq == 0 else int(9000 * env * math.sin(2 * math.pi * freq * i / rate))
            frames += struct.pack("<h", v)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


def main():
    os.makedirs(DATA, exist_ok=True)
    tmp = os.path.join(DATA, "_tmp.svg")
    for rank in "JQK":
        for suit in "SHCD":
            name = rank + suit
            svg = court_svg(rank, suit)
            with open(os.path.join(DATA, name + ".svg"), "w") as f:
                f.write(svg)
            write_bmp_from_svg(os.path.join(DATA, name + ".svg"), os.path.join(DATA, name + ".bmp"), 34, 68)
    with open(os.path.join(DATA, "AS.svg"), "w") as f:
        f.write(ace_of_spades_svg())
    write_bmp_from_svg(os.path.join(DATA, "AS.svg"), os.path.join(DATA, "AS.bmp"), 34, 68)
    with open(tmp, "w") as f:
        f.write(card_back_svg())
    write_bmp_from_svg(tmp, os.path.join(DATA, "CDBACK.bmp"), 16, 16)
    os.remove(tmp)
    wallpaper(os.path.join(DATA, "Wallpaper.bmp"))
    tone(os.path.join(DATA, "dit1.WAV"), [(880, 60)])
    tone(os.path.join(DATA, "AlRight.WAV"), [(660, 90), (880, 140)])
    tone(os.path.join(DATA, "WinS.WAV"), [(523, 120), (659, 120), (784, 220)])
    tone(os.path.join(DATA, "EndGameSLose.WAV"), [(392, 160), (330, 160), (262, 260)])
    # The opening and closing sounds.
    tone(os.path.join(DATA, "WAVE_1.WAV"), [(392, 120), (523, 160)])
    tone(os.path.join(DATA, "WAVE_2.WAV"), [(659, 140), (784, 260)])
    tone(os.path.join(DATA, "WAVE_3.WAV"), [(784, 120), (523, 220)])
    print("pictures and sounds written to", os.path.abspath(DATA))


if __name__ == "__main__":
    main()
