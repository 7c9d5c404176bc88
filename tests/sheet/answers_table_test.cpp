// The marking table as a teacher reads it: a class of thirty on one page, each card's answers
// across its row, under the numbers of the examples.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>

#include "sheet_reading.h"
#include "sheet_run.h"

namespace dc::sheet::test {
namespace {

TEST(AnswersTable, AClassOfThirtyOnOnePageEveryAnswerInItsRowAndColumn) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // All four actions at the complex level have the longest answers.
  for (const int level : {1, 3}) {
    SCOPED_TRACE("level " + std::to_string(level));
    const SheetRun run = MakeRun(7, level, 1, 30, 21);
    const SheetLayout layout(run.model, SheetSettings{});
    const QString path = dir.filePath(QStringLiteral("table.pdf"));
    ASSERT_TRUE(WritePdf(path, layout, SheetKind::kAnswersTable));
    const auto pages = PdfWords(path);
    ASSERT_EQ(pages.size(), 1u);
    const auto& words = pages[0].words;

    // The heading: "Вариант 1 2 … 12", each number over its column.
    const auto heading = std::find_if(words.begin(), words.end(), [](const PdfWord& w) {
      return w.text == QStringLiteral("Вариант");
    });
    ASSERT_NE(heading, words.end());
    EXPECT_GE(heading->box.height() / 1.107, 9.0 - 0.05) << "type below 9 pt";
    std::vector<double> column_left(13, -1);
    for (const auto& word : words) {
      if (std::abs(word.box.top() - heading->box.top()) > 1) continue;
      bool number = false;
      const int column = word.text.toInt(&number);
      if (number && column >= 1 && column <= 12)
        column_left[static_cast<size_t>(column)] = word.box.left();
    }
    for (int column = 1; column <= 12; ++column) {
      ASSERT_GE(column_left[static_cast<size_t>(column)], 0) << "no heading for " << column;
    }
    const auto column_of = [&](double x) {
      int found = 0;
      for (int column = 1; column <= 12; ++column) {
        if (x >= column_left[static_cast<size_t>(column)] - 1) found = column;
      }
      return found;
    };

    // Each card's row as the answers document gives it: "7.17." then "1) 8,737; 2) …".
    std::map<QString, QStringList> expected;
    for (const QStringList& group : LineGroups(run.answers)) {
      QString label = group.front();
      label.chop(1);
      QStringList answers(12);
      for (QString item : group[1].split(QLatin1Char(';'))) {
        item = item.trimmed();
        if (item.endsWith(QLatin1Char('.'))) item.chop(1);
        const qsizetype paren = item.indexOf(QLatin1Char(')'));
        answers[item.left(paren).toInt() - 1] = item.mid(paren + 1).trimmed();
      }
      expected[label] = answers;
    }
    ASSERT_EQ(expected.size(), 30u);
    size_t rows = 0;
    for (const auto& word : words) {
      if (!expected.count(word.text)) continue;
      ++rows;
      QStringList found(12);
      for (const auto& other : words) {
        if (&other == &word || std::abs(other.box.top() - word.box.top()) > 1) continue;
        const int column = column_of(other.box.left());
        ASSERT_GT(column, 0) << other.text.toStdString() << " before the first column";
        found[column - 1] += other.text;
      }
      EXPECT_EQ(found, expected[word.text]) << word.text.toStdString();
    }
    EXPECT_EQ(rows, 30u);
    // The line above names the answers, the cards, the key and the page.
    QStringList above;
    for (const auto& word : words) {
      if (word.box.bottom() < heading->box.top() - 2) above.append(word.text);
    }
    const QString line = above.join(QLatin1Char(' '));
    EXPECT_TRUE(line.startsWith(QStringLiteral("Ответы · Все действия · "))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("карточки 7.1–7.30"))) << line.toStdString();
    EXPECT_TRUE(line.contains(run.key)) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral("страница 1 из 1"))) << line.toStdString();
  }
}

// A table longer than a page: every row once, on a page of its own within the margins, each
// page's line naming the cards on it and "страница N из M", the heading on every page.
TEST(AnswersTable, ALongerTableKeepsEveryRowInsideTheMarginsOnEveryPage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const int last : {45, 100}) {
    SCOPED_TRACE(std::to_string(last) + " cards");
    const SheetRun run = MakeRun(3, 2, 1, last, 8);
    const SheetLayout layout(run.model, SheetSettings{});
    const QString path = dir.filePath(QStringLiteral("table.pdf"));
    ASSERT_TRUE(WritePdf(path, layout, SheetKind::kAnswersTable));
    const auto pages = PdfWords(path);
    ASSERT_GE(pages.size(), 2u);
    std::map<QString, int> rows;  // "3.17" and the pages it is on
    for (size_t page = 0; page < pages.size(); ++page) {
      const QSizeF size = pages[page].size;
      const QRectF area(kMargin, kMargin, size.width() - 2 * kMargin, size.height() - 2 * kMargin);
      QStringList on_page;
      QStringList line;
      bool heading = false;
      for (const auto& word : pages[page].words) {
        if (word.box.bottom() <= area.top() + kTolerance) {
          line.append(word.text);
          continue;
        }
        EXPECT_TRUE(
            area.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(word.box))
            << "page " << page + 1 << ": " << word.text.toStdString() << " outside the margins";
        if (word.text == QStringLiteral("Вариант")) heading = true;
        static const QRegularExpression label(QStringLiteral("^3\\.\\d+$"));
        if (label.match(word.text).hasMatch()) {
          on_page.append(word.text);
          ++rows[word.text];
        }
      }
      EXPECT_TRUE(heading) << "no heading on page " << page + 1;
      ASSERT_FALSE(on_page.isEmpty());
      const QString joined = line.join(QLatin1Char(' '));
      EXPECT_TRUE(joined.contains(QStringLiteral("карточки ") + on_page.front() +
                                  QStringLiteral("–") + on_page.back()))
          << joined.toStdString();
      EXPECT_TRUE(
          joined.endsWith(QStringLiteral("страница %1 из %2").arg(page + 1).arg(pages.size())))
          << joined.toStdString();
    }
    EXPECT_EQ(rows.size(), static_cast<size_t>(last));
    for (const auto& [label, count] : rows) EXPECT_EQ(count, 1) << label.toStdString();
  }
}

}  // namespace
}  // namespace dc::sheet::test
