#pragma once

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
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

// Every page with its size and the boxes of its words, in points from the top left corner.
struct PdfPage {
  QSizeF size;
  std::vector<QRectF> words;
};

inline std::vector<PdfPage> PdfWordBoxes(const QString& path) {
  const QString html =
      RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  std::vector<PdfPage> pages;
  static const QRegularExpression tag(
      QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" "
                     "yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"));
  for (auto it = tag.globalMatch(html); it.hasNext();) {
    const auto match = it.next();
    if (!match.captured(1).isEmpty()) {
      pages.push_back({QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()), {}});
    } else if (!pages.empty()) {
      const QPointF top_left(match.captured(3).toDouble(), match.captured(4).toDouble());
      const QPointF bottom_right(match.captured(5).toDouble(), match.captured(6).toDouble());
      pages.back().words.emplace_back(top_left, bottom_right);
    }
  }
  return pages;
}

}  // namespace dc::shell::test
