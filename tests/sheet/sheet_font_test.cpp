// The widths the sheets are laid out with are the typeface's own, as Qt reads the font file.
#include "sheet/plan/sheet_font.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRawFont>
#include <QString>

namespace dc {
namespace {

// At size 1000 widths are in thousandths of an em, so the 0.5 tolerance below is half a unit of
// the font's own design grid.
constexpr double kSize = 1000;

TEST(SheetFont, EveryCharacterAsWideAsInTheFontFile) {
  const struct {
    const char* file;
    FontFace face;
  } faces[] = {
      {"/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf", FontFace::kRegular},
      {"/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf", FontFace::kBold}};
  // Each range includes both of its ends; a code the font lacks is skipped, not counted.
  const std::pair<char32_t, char32_t> ranges[] = {{0x20, 0x7E},     {0xA0, 0xFF},
                                                  {0x400, 0x45F},   {0x2010, 0x2026},
                                                  {0x2116, 0x2116}, {0x2212, 0x2212}};
  for (const auto& face : faces) {
    if (!QFile::exists(QString::fromUtf8(face.file))) {
      // GTEST_SKIP returns from the whole test, so checks already made for an earlier face stay
      // recorded and later faces are not checked.
      GTEST_SKIP() << face.file << " is missing (Debian package fonts-liberation2)";
    }
    // Without hinting the advances are the file's design widths, not widths snapped to pixels.
    const QRawFont font(QString::fromUtf8(face.file), kSize, QFont::PreferNoHinting);
    ASSERT_TRUE(font.isValid()) << face.file;
    int checked = 0;
    for (const auto& [low, high] : ranges) {
      for (char32_t code = low; code <= high; ++code) {
        if (!font.supportsCharacter(code)) continue;
        const QString text = QString::fromUcs4(&code, 1);
        const QList<quint32> glyphs = font.glyphIndexesForString(text);
        const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
        // One character must map to exactly one glyph for its single advance to be compared with
        // the table's width.
        ASSERT_EQ(advances.size(), 1);
        const std::string utf8 = text.toStdString();
        EXPECT_NEAR(TextWidth(utf8, face.face, kSize), advances[0].x(), 0.5)
            << face.file << " U+" << std::hex << static_cast<unsigned>(code);
        ++checked;
      }
    }
    // Guards against the loop passing while checking almost nothing, for instance if few
    // characters were reported as supported.
    EXPECT_GT(checked, 300);
    // Only the sum of ascent and descent is compared, the line height the layout depends on.
    EXPECT_NEAR(FontAscent(kSize) + FontDescent(kSize), font.ascent() + font.descent(), 0.5);
  }
  // A character the table does not know is counted as the widest: never narrower than printed.
  EXPECT_GE(TextWidth("\u4E2D", FontFace::kRegular, kSize),
            TextWidth("Ш", FontFace::kRegular, kSize));
}

}  // namespace
}  // namespace dc
