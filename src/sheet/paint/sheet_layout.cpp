/*
 * Paints the core's sheet plan with Qt and converts the window's settings to and from the plan's
 * options. SheetLayout builds the plan once from a run and the settings. PaintSheetPage then draws
 * any page of it: its lines, texts and codes, in the typeface whose widths the plan measured.
 */
#include "sheet/paint/sheet_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "sheet/paint/qr_painter.h"

namespace dc::sheet {

QFont SheetFont(double size, FontFace face) {
  QFont font;
  font.setFamilies({QString::fromUtf8(kSheetFontFamily), QString::fromUtf8(kSheetFontFallback)});
  font.setStyleHint(QFont::Serif);
  // Rounded to the nearest whole size: 10.6 gives 11 and 10.4 gives 10. Under the painter
  // PaintPage is given, whose units are points, a pixel is a point.
  font.setPixelSize(static_cast<int>(size + 0.5));
  font.setBold(face == FontFace::kBold);
  font.setHintingPreference(QFont::PreferNoHinting);
  // Kerning is off because the plan's widths are measured without it, so painted texts keep the
  // lengths they were placed by.
  font.setKerning(false);
  return font;
}

namespace {

QPen LinePen(const PlacedLine& line) {
  QPen pen(line.dashed ? QColor(90, 90, 90) : QColor(0, 0, 0));
  pen.setWidthF(line.width);
  if (line.dashed) pen.setDashPattern({8, 6});  // in pen widths: 4 pt dashes, 3 pt gaps
  // Flat caps end each line and dash at its exact points, without the half-width overhang of Qt's
  // default square caps.
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

}  // namespace

SheetOptions OptionsOf(const SheetSettings& settings) {
  SheetOptions options;
  options.cards_per_page = settings.cards_per_page;
  options.font_size = settings.font_size;
  options.name_line = settings.name_line;
  options.key_on_cards = settings.key_on_cards;
  options.title = settings.title;
  options.answer_blanks = settings.answer_blanks;
  options.check_address = settings.check_address;
  const QSizeF paper = settings.page_size.size(QPageSize::Millimeter);
  options.paper_width = paper.width();
  options.paper_height = paper.height();
  // This is the order of SheetOptions::margins: left, top, right, bottom.
  options.margins = {settings.margins.left(), settings.margins.top(), settings.margins.right(),
                     settings.margins.bottom()};
  return options;
}

SheetSettings SettingsOf(const SheetOptions& options) {
  SheetSettings settings;
  settings.cards_per_page = options.cards_per_page;
  settings.font_size = options.font_size;
  settings.name_line = options.name_line;
  settings.key_on_cards = options.key_on_cards;
  settings.title = options.title;
  settings.answer_blanks = options.answer_blanks;
  settings.check_address = options.check_address;
  settings.page_size =
      QPageSize(QSizeF(options.paper_width, options.paper_height), QPageSize::Millimeter);
  const auto& m = options.margins;
  settings.margins = QMarginsF(m[0], m[1], m[2], m[3]);
  return settings;
}

SheetLayout::SheetLayout(const CardRun& run, const SheetSettings& settings)
    : settings_(settings), plan_(run, OptionsOf(settings)) {
  // Settings() reports the margins held in the plan's options rather than those passed in;
  // settings_ is built first, so this overwrites the copy.
  const auto& margins = plan_.Options().margins;
  settings_.margins = QMarginsF(margins[0], margins[1], margins[2], margins[3]);
}

QSizeF SheetLayout::PaperSize(SheetKind kind) const {
  // Asks for the index one past the last page. The answers placing code puts no cards on such a
  // page but still sets its size, turned for a landscape table.
  const SheetPage page = plan_.Page(kind, plan_.PageCount(kind));
  return QSizeF(page.width, page.height);
}

void SheetLayout::PaintPage(QPainter& painter, SheetKind kind, int page) const {
  PaintSheetPage(painter, plan_.Page(kind, page));
}

void PaintSheetPage(QPainter& painter, const SheetPage& page) {
  painter.save();
  for (const PlacedLine& line : page.lines) {
    painter.setPen(LinePen(line));
    painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
  }
  // Texts are drawn black even after a grey dashed pen. Lines go first, so texts and codes lie
  // over them.
  painter.setPen(QPen(Qt::black));
  for (const PlacedText& text : page.texts) {
    const QFont font = SheetFont(text.size, text.face);
    painter.setFont(font);
    const QString words = QString::fromStdString(text.text);
    double x = text.x;
    // A right-aligned text is placed by its right end: at x 100 with a 30 pt advance, drawing
    // starts at 70.
    if (text.right_aligned) x -= QFontMetricsF(font).horizontalAdvance(words);
    painter.drawText(QPointF(x, text.y), words);
  }
  for (const PlacedCode& code : page.codes) PaintQrCode(painter, code);
  painter.restore();
}

QString NoFitText(const SheetLayout& layout) {
  return QString::fromStdString(layout.Plan().NoFitText());
}

}  // namespace dc::sheet
