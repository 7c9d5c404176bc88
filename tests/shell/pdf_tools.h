#pragma once

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace dc::shell::test {

// The standard output of a poppler tool run on a PDF file; empty when the tool fails.
inline QString RunPdfTool(const QString& tool, QStringList arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of a PDF, one string per page.
inline QStringList PdfPages(const QString& path) {
  QStringList pages = RunPdfTool(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-layout"), path, QStringLiteral("-")})
                          .split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

// The document title recorded in the PDF.
inline QString PdfTitle(const QString& path) {
  const QString info = RunPdfTool(QStringLiteral("pdfinfo"), {path});
  const auto match =
      QRegularExpression(QStringLiteral("^Title:\\s*(.*)$"), QRegularExpression::MultilineOption)
          .match(info);
  return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

// Every page with its words: their text and boxes in points from the top left corner.
struct PdfWord {
  QRectF box;
  QString text;
};
struct PdfTextPage {
  QSizeF size;
  std::vector<PdfWord> words;
};

inline std::vector<PdfTextPage> PdfWords(const QString& path) {
  const QString html =
      RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  std::vector<PdfTextPage> pages;
  static const QRegularExpression tag(
      QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
                     "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const auto match = it.next();
    if (!match.captured(1).isEmpty()) {
      pages.push_back({QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()), {}});
    } else if (!pages.empty()) {
      const QPointF top_left(match.captured(3).toDouble(), match.captured(4).toDouble());
      const QPointF bottom_right(match.captured(5).toDouble(), match.captured(6).toDouble());
      QString text = match.captured(7);
      text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
          .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
          .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
          .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
          .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
      pages.back().words.push_back({QRectF(top_left, bottom_right), text});
    }
  }
  return pages;
}

// The text of every page line by line, from the word boxes: words whose boxes share a top edge
// make one line, in order across it; lines go from the top of the page down.
inline std::vector<QStringList> PdfPageLines(const QString& path) {
  std::vector<QStringList> result;
  for (PdfTextPage& page : PdfWords(path)) {
    auto& words = page.words;
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
      if (std::abs(a.box.top() - b.box.top()) > 1.0) return a.box.top() < b.box.top();
      return a.box.left() < b.box.left();
    });
    QStringList lines;
    double line_top = -100;
    for (const auto& word : words) {
      if (std::abs(word.box.top() - line_top) > 1.0) {
        lines.append(word.text);
        line_top = word.box.top();
      } else {
        lines.last() += QLatin1Char(' ') + word.text;
      }
    }
    result.push_back(lines);
  }
  return result;
}

// The number of pages pdfinfo reports, -1 when it cannot read the file.
inline int PdfPageCount(const QString& path) {
  const QString info = RunPdfTool(QStringLiteral("pdfinfo"), {path});
  const auto match =
      QRegularExpression(QStringLiteral("^Pages:\\s*(\\d+)$"), QRegularExpression::MultilineOption)
          .match(info);
  return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// One page rendered by pdftoppm in shades of grey (0 black, 255 white), `dpi` pixels an inch.
struct GrayPage {
  int width = 0;
  int height = 0;
  QByteArray pixels;
  int At(int x, int y) const {
    return static_cast<unsigned char>(pixels[static_cast<qsizetype>(y) * width + x]);
  }
};

inline GrayPage RenderGrayPage(const QString& path, int page, int dpi) {
  QProcess process;
  process.start(
      QStringLiteral("pdftoppm"),
      {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
       QString::number(page), QStringLiteral("-l"), QString::number(page), path});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
  const QByteArray pgm = process.readAllStandardOutput();
  // "P5\n<width> <height>\n255\n" then the pixels.
  const QList<QByteArray> head = pgm.left(64).split('\n');
  if (head.size() < 4 || head[0] != "P5") return {};
  const QList<QByteArray> size = head[1].split(' ');
  if (size.size() != 2) return {};
  GrayPage image;
  image.width = size[0].toInt();
  image.height = size[1].toInt();
  const qsizetype start = head[0].size() + head[1].size() + head[2].size() + 3;
  image.pixels = pgm.mid(start);
  if (image.pixels.size() != static_cast<qsizetype>(image.width) * image.height) return {};
  return image;
}

// The texts of the QR codes zbarimg finds on one page rendered by pdftoppm at `dpi`, in the
// order it reports them; empty when a tool is missing or finds none.
inline QStringList PdfQrCodes(const QString& path, int page, int dpi) {
  QProcess render;
  render.start(
      QStringLiteral("pdftoppm"),
      {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
       QString::number(page), QStringLiteral("-l"), QString::number(page), path});
  if (!render.waitForFinished(30000) || render.exitCode() != 0) return {};
  QProcess decode;
  decode.start(QStringLiteral("zbarimg"),
               {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                QStringLiteral("-Sqrcode.enable"), QStringLiteral("-")});
  if (!decode.waitForStarted(30000)) return {};
  decode.write(render.readAllStandardOutput());
  decode.closeWriteChannel();
  if (!decode.waitForFinished(30000)) return {};
  return QString::fromUtf8(decode.readAllStandardOutput())
      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace dc::shell::test
