#pragma once

// What a teacher expects of the sheets, worked out here from the paper and the choices, and the
// sheets as pdftotext reads them back.

#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <string>
#include <vector>

#include "shell/pdf_tools.h"

namespace dc::sheet::test {

using shell::test::PdfTextPage;
using shell::test::PdfWord;
using shell::test::PdfWords;

constexpr double kPointsPerMillimetre = 72 / 25.4;
// A4 and margins of 10 mm, in points.
constexpr double kPaperWidth = 595.276;
constexpr double kPaperHeight = 841.89;
constexpr double kMargin = 10 * kPointsPerMillimetre;
// Text keeps at least 4 mm from every cut line and from the edge of the cards' area.
constexpr double kCellPadding = 4 * kPointsPerMillimetre;
// Boxes from pdftotext are rounded; a word may touch its bound by this much.
constexpr double kTolerance = 0.15;

struct Grid {
  int per_page;
  int columns;
  int rows;
};

inline Grid GridOf(int per_page) {
  const Grid grids[] = {{1, 1, 1}, {2, 1, 2}, {4, 2, 2}, {6, 2, 3}, {8, 2, 4}};
  for (const Grid& grid : grids) {
    if (grid.per_page == per_page) return grid;
  }
  return {0, 1, 1};
}

inline QRectF Area() {
  return QRectF(kMargin, kMargin, kPaperWidth - 2 * kMargin, kPaperHeight - 2 * kMargin);
}

// The cells of a page, row by row, the same on every page.
inline std::vector<QRectF> Cells(const Grid& grid) {
  std::vector<QRectF> cells;
  const QRectF area = Area();
  const double width = area.width() / grid.columns;
  const double height = area.height() / grid.rows;
  for (int row = 0; row < grid.rows; ++row) {
    for (int column = 0; column < grid.columns; ++column) {
      cells.emplace_back(area.left() + column * width, area.top() + row * height, width, height);
    }
  }
  return cells;
}

// The box lies in the cell, at least `padding` from each of its edges.
inline bool InsidePadded(const QRectF& box, const QRectF& cell, double padding) {
  const double in = padding - kTolerance;
  return cell.adjusted(in, in, -in, -in).contains(box);
}

// Blanks to be written on read as one word, whatever their length.
inline QString Normalized(const QString& word) {
  static const QRegularExpression blank(QStringLiteral("^_+$"));
  return blank.match(word).hasMatch() ? QStringLiteral("___") : word;
}

inline QStringList Words(const QString& line) {
  return line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The words in sorted order as one text, for comparing what a region holds.
inline std::string Sorted(QStringList words) {
  for (QString& word : words) word = Normalized(word);
  std::sort(words.begin(), words.end());
  return words.join(QLatin1Char(' ')).toStdString();
}

inline QStringList TextsOf(const std::vector<PdfWord>& words) {
  QStringList texts;
  for (const auto& word : words) texts.append(word.text);
  return texts;
}

}  // namespace dc::sheet::test
