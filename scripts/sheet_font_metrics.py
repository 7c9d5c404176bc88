#!/usr/bin/python3
"""Writes src/sheet/plan/sheet_font_metrics_table.inc: the advance widths of the sheets' typeface.

The sheets are laid out in the core, without a font engine: the widths of Liberation Serif
(metric-compatible with Times New Roman), regular and bold, for the characters a sheet prints,
in font units. Run with Debian's python3-fonttools when the typeface or the characters change:
    scripts/sheet_font_metrics.py > src/sheet/plan/sheet_font_metrics_table.inc
"""
import textwrap

from fontTools.ttLib import TTFont

FOLDER = "/usr/share/fonts/truetype/liberation2/"
FACES = [("kRegular", "LiberationSerif-Regular.ttf"), ("kBold", "LiberationSerif-Bold.ttf")]
RANGES = [(0x20, 0x7E), (0xA0, 0xFF), (0x400, 0x45F), (0x2010, 0x2026), (0x2116, 0x2116),
          (0x2212, 0x2212)]


def main():
    print("// Written by scripts/sheet_font_metrics.py from Debian's fonts-liberation2; do not edit.")
    first = TTFont(FOLDER + FACES[0][1])
    hhea = first["hhea"]
    print(f"constexpr int kUnitsPerEm = {first['head'].unitsPerEm};")
    print(f"constexpr int kAscent = {hhea.ascent};")
    print(f"constexpr int kDescent = {-hhea.descent};")
    for name, file in FACES:
        font = TTFont(FOLDER + file)
        cmap = font.getBestCmap()
        metrics = font["hmtx"]
        widest = 0
        for low, high in RANGES:
            widths = []
            for code in range(low, high + 1):
                glyph = cmap.get(code)
                width = metrics[glyph][0] if glyph else 0
                widest = max(widest, width)
                widths.append(str(width))
            print(f"constexpr uint16_t {name}{low:04X}[] = {{")
            print(textwrap.fill(", ".join(widths) + "};", width=100, initial_indent="    ",
                                subsequent_indent="    "))
        print(f"constexpr GlyphRange {name}Ranges[] = {{")
        for low, high in RANGES:
            print(f"    {{0x{low:04X}, 0x{high:04X}, {name}{low:04X}}},")
        print("};")
        print(f"constexpr int {name}Widest = {widest};")


main()
