# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the text lines of each page of a PostScript job from Wine's
PostScript driver, one line a baseline, top to bottom, with a line
"=== page N" before each page's.

The driver sends every glyph on its own, by its name in the font file or,
where the file names none, by its index there (/NAME glyphshow after an
X Y moveto), in a Type 1 font it names by the file's PostScript name, so no text can be read back from a PDF made of
the job. Here each index is turned back into its character through the
cmap of the system's font file of that name, and the glyphs of a baseline
are joined into words by the gaps between them, as the advances of the
file's glyphs tell.
  printed-lines.py JOB.ps
"""
import re
import subprocess
import sys
import unicodedata

from fontTools.ttLib import TTFont

fonts = {}


def font_file(ps_name):
    if ps_name not in fonts:
        out = subprocess.run(["fc-list", f":postscriptname={ps_name}", "file"],
                             capture_output=True, text=True, check=True).stdout
        files = [line.rstrip(": ").strip() for line in out.splitlines() if line.strip()]
        # The outline files FreeType reads with the glyph order they store:
        # TrueType and OpenType (a Type 1 file has no cmap to read).
        files = [f for f in files if f.lower().endswith((".ttf", ".otf"))]
        if not files:
            sys.exit(f"no TrueType or OpenType file for the font {ps_name}")
        font = TTFont(files[0], fontNumber=0, lazy=True)
        order = font.getGlyphOrder()
        to_char = {}
        for code, name in sorted(font.getBestCmap().items()):
            to_char.setdefault(name, chr(code))
        advance = {name: font["hmtx"][name][0] / font["head"].unitsPerEm for name in order}
        fonts[ps_name] = (order, to_char, advance)
    return fonts[ps_name]


def glyph(ps_name, shown):
    """The character and the advance (in ems) of a glyph the job shows by
    the file's own glyph name or, where the file names none, by its index
    (gXXXX)."""
    order, to_char, advance = font_file(ps_name)
    name = shown
    if re.fullmatch(r"g[0-9a-f]{4}", shown) and shown not in advance:
        index = int(shown[1:], 16)
        name = order[index] if index < len(order) else None
    return to_char.get(name, "?"), advance.get(name, 0)


token = re.compile(r"%%Page:[^\n]*|\[[^\]]*\]|/?[^\s\[\]]+")
pages = []
font = size = None
numbers = []
last_name = None
pending_matrix = None
pos = (0.0, 0.0)
with open(sys.argv[1], encoding="latin-1") as job:
    text = job.read()
for m in token.finditer(text):
    t = m.group(0)
    if t.startswith("%%Page:"):
        pages.append([])
        continue
    if t.startswith("%"):
        continue
    if t.startswith("[") and last_name:
        pending_matrix = t.strip("[]").split()
        continue
    if t == "makefont" and pending_matrix:
        continue
    if t == "setfont" and pending_matrix:
        font, size = last_name, abs(float(pending_matrix[0]))
        pending_matrix = None
        continue
    if t == "findfont":
        continue
    if t.startswith("/"):
        last_name = t[1:]
        pending_matrix = None
        continue
    if t == "moveto" and len(numbers) >= 2:
        pos = (float(numbers[-2]), float(numbers[-1]))
    if t == "glyphshow" and pages and font and last_name:
        ch, adv = glyph(font, last_name)
        pages[-1].append((pos[1], pos[0], ch, adv * size, size))
    if re.fullmatch(r"-?[0-9.]+", t):
        numbers.append(t)
    else:
        numbers.clear()
        if not t.startswith("/"):
            last_name = None if t not in ("findfont", "dup") else last_name

for n, glyphs in enumerate(pages, 1):
    print(f"=== page {n}")
    for y in sorted({g[0] for g in glyphs}):
        line, end = "", None
        for _, x, ch, adv, sz in sorted(g for g in glyphs if g[0] == y):
            # A gap wider than a fifth of the font's height between one glyph's
            # end and the next glyph is a space (the driver sends none).
            if end is not None and x - end > sz / 5 and not line.endswith(" "):
                line += " "
            line += ch
            end = x + adv
        # Ligatures (fi) are one glyph of their own.
        print(unicodedata.normalize("NFKC", line).strip())
