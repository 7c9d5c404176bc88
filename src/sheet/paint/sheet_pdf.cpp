#include "sheet/paint/sheet_pdf.h"

#include <QHashFunctions>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <cerrno>
#include <cmath>

#include "sheet/plan/sheet_font.h"
#include "core/texts/texts.h"
#include "sheet/paint/pdf_file_device.h"

namespace dc::sheet {
namespace {

// Letters, digits and signs of every kind the sheets print, in both faces.
constexpr const char* kTypefaceSample =
    "Вариант 7.17. Фамилия, имя Класс Дата Ключ серии страница 1 из 12 "
    "0123456789 , + = : ( ) ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz "
    "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдежзийклмнопрстуфхцчшщъыьэюя";
// Large, so that the widths are read to a fraction of a percent.
constexpr double kProbeSize = 200;

// The width of the sample as the typeface Qt found for the sheets draws it, with no other
// typeface standing in for a missing letter; nothing when no letter may be drawn in it.
std::optional<double> DrawnWidth(FontFace face) {
  const QRawFont raw = QRawFont::fromFont(SheetFont(kProbeSize, face));
  if (!raw.isValid()) return std::nullopt;
  const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUtf8(kTypefaceSample));
  for (const quint32 glyph : glyphs) {
    if (glyph == 0) return std::nullopt;  // a letter it has not
  }
  double width = 0;
  for (const QPointF& advance : raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics)) {
    width += advance.x();
  }
  return width;
}

// While a PDF is painted, Qt keeps its fonts in a hash whose order is the order they are
// written in: with the hashes' seed fixed, that order is the same every time. The seed goes
// back to a random one afterwards, for the hashes made later.
class FixedHashOrder {
 public:
  FixedHashOrder() { QHashSeed::setDeterministicGlobalSeed(); }
  ~FixedHashOrder() { QHashSeed::resetRandomGlobalSeed(); }
  FixedHashOrder(const FixedHashOrder&) = delete;
  FixedHashOrder& operator=(const FixedHashOrder&) = delete;
};

}  // namespace

std::optional<std::string> SheetTypefaceProblem() {
  for (const FontFace face : {FontFace::kRegular, FontFace::kBold}) {
    const std::optional<double> drawn = DrawnWidth(face);
    const double measured = TextWidth(kTypefaceSample, face, kProbeSize);
    // The typeface's own widths, to rounding: another serif differs by several percent.
    if (!drawn || std::abs(*drawn - measured) > measured * 0.002) {
      return Text(TextId::kSheetTypefaceMissing, {kSheetFontFamily});
    }
  }
  return std::nullopt;
}

bool PaintSheet(QPagedPaintDevice& device, const SheetLayout& layout, SheetKind kind,
                const PageProgress& progress) {
  const QSizeF paper = layout.PaperSize(kind);
  device.setPageLayout(
      QPageLayout(layout.Settings().page_size,
                  paper.width() > paper.height() ? QPageLayout::Landscape : QPageLayout::Portrait,
                  QMarginsF(0, 0, 0, 0)));
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const double scale = device.logicalDpiX() / 72.0;
  const int pages = layout.PageCount(kind);
  for (int page = 0; page < pages; ++page) {
    if (page > 0 && !device.newPage()) return false;
    painter.resetTransform();
    painter.scale(scale, scale);
    layout.PaintPage(painter, kind, page);
    if (progress && !progress(page + 1)) {
      painter.end();
      return false;
    }
  }
  return painter.end();
}

bool WriteSheetPdf(QIODevice& out, const SheetLayout& layout, SheetKind kind, const QString& title,
                   const PageProgress& progress) {
  const FixedHashOrder fixed_order;
  QPdfWriter writer(&out);
  writer.setTitle(title);
  writer.setCreator(QStringLiteral("decimal-cards"));
  return PaintSheet(writer, layout, kind, progress);
}

PdfPairOutcome WritePdfPair(const SheetLayout& layout, SheetKind answers,
                            const StagePairFile& stage, const PageProgress& progress) {
  PdfPairOutcome outcome;
  outcome.problem = SheetTypefaceProblem();
  if (outcome.problem) return outcome;
  const int cards_pages = layout.PageCount(SheetKind::kCards);
  const auto write = [&](PairFile file, SheetKind kind, TextId title, int pages_before) {
    return stage(file, [&](int fd) {
      PdfFileDevice device(fd);
      const bool painted =
          WriteSheetPdf(device, layout, kind, QString::fromStdString(Text(title)), [&](int done) {
            outcome.stopped = outcome.stopped || (progress && !progress(pages_before + done));
            return !outcome.stopped;
          });
      if (const int error = device.Finish(); error != 0) return error;
      if (outcome.stopped) return ECANCELED;
      return painted ? 0 : EIO;
    });
  };
  outcome.failure = write(PairFile::kCards, SheetKind::kCards, TextId::kCardsTitle, 0);
  if (!outcome.failure) {
    outcome.failure = write(PairFile::kAnswers, answers, TextId::kAnswersTitle, cards_pages);
  }
  return outcome;
}

}  // namespace dc::sheet
