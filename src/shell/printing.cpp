#include "shell/printing.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <algorithm>

#include "core/file_names.h"
#include "shell/dialogs.h"
#include "shell/document_view.h"

namespace dc::shell {
namespace {

// A printer may print almost to the paper's edge and another clips there: the text keeps
// this far inside every edge.
constexpr qreal kPrintMarginMillimetres = 20;

// Breaks a line into pieces no wider than `width`, at ordinary spaces where it can.
QStringList FitLine(const QString& line, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(line) <= width) return {line};
  QStringList pieces;
  QString current;
  const auto flush_word = [&](QString word) {
    // A single word wider than the page is cut between characters.
    while (metrics.horizontalAdvance(word) > width && word.size() > 1) {
      qsizetype fit = 1;
      while (fit < word.size() && metrics.horizontalAdvance(word.left(fit + 1)) <= width) ++fit;
      pieces.append(word.left(fit));
      word = word.mid(fit);
    }
    current = word;
  };
  const QStringList words = line.split(QLatin1Char(' '));
  for (qsizetype i = 0; i < words.size(); ++i) {
    const QString& word = words[i];
    if (i == 0) {
      flush_word(word);
      continue;
    }
    const QString joined = current + QLatin1Char(' ') + word;
    if (metrics.horizontalAdvance(joined) <= width) {
      current = joined;
    } else {
      pieces.append(current);
      flush_word(word);
    }
  }
  pieces.append(current);
  return pieces;
}

}  // namespace

void SetUpPrintPage(QPrinter& printer) {
  if (!printer.pageLayout().pageSize().isValid()) printer.setPageSize(QPageSize(QPageSize::A4));
  const QMarginsF chosen = printer.pageLayout().margins(QPageLayout::Millimeter);
  const auto at_least = [](qreal margin) { return std::max(margin, kPrintMarginMillimetres); };
  printer.setPageMargins(QMarginsF(at_least(chosen.left()), at_least(chosen.top()),
                                   at_least(chosen.right()), at_least(chosen.bottom())),
                         QPageLayout::Millimeter);
  printer.setFullPage(false);
}

bool PrintLines(QPrinter& printer, const std::vector<QString>& lines, const QFont& font,
                QString* error) {
  SetUpPrintPage(printer);
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (error)
      *error =
          QStringLiteral("Не удалось начать печать на принтере \"%1\".").arg(printer.printerName());
    return false;
  }
  painter.setFont(font);
  const QFontMetrics metrics = painter.fontMetrics();
  const QRect page = painter.viewport();
  const int line_height = metrics.lineSpacing();
  int y = 0;
  bool pages_left = true;
  const auto new_page = [&] {
    pages_left = printer.newPage();
    y = 0;
  };
  // The lines between empty ones make a block (a card, an answers block): a block that does
  // not fit on the rest of a page starts on the next one, so no card is cut in two. Only a
  // block taller than a whole page goes on over the page end.
  for (size_t i = 0; i < lines.size() && pages_left;) {
    if (lines[i].isEmpty()) {
      // The gap between blocks; none at the top of a page nor past its end.
      if (y > 0 && y + line_height <= page.height()) y += line_height;
      ++i;
      continue;
    }
    QStringList pieces;
    for (; i < lines.size() && !lines[i].isEmpty(); ++i) {
      pieces.append(FitLine(lines[i], metrics, page.width()));
    }
    if (y > 0 && y + line_height * pieces.size() > page.height()) new_page();
    for (const QString& piece : pieces) {
      if (y > 0 && y + line_height > page.height()) new_page();
      if (!pages_left) break;
      painter.setFont(font);
      painter.drawText(0, y + metrics.ascent(), piece);
      y += line_height;
    }
  }
  const bool ended = painter.end();
  if (!ended || printer.printerState() == QPrinter::Error) {
    if (error)
      *error = QStringLiteral("Ошибка печати на принтере \"%1\".").arg(printer.printerName());
    return false;
  }
  return true;
}

QString AnswersFileBeside(const QString& cards_file) {
  const QFileInfo file(cards_file);
  const QString folder = cards_file.left(cards_file.size() - file.fileName().size());
  const QString suffix = file.suffix();
  QString name = folder + file.completeBaseName() + QString::fromUtf8(kAnswersFileSuffix);
  if (!suffix.isEmpty()) name += QLatin1Char('.') + suffix;
  return name;
}

PrintOutcome PrintDocuments(QWidget* parent, ShellDialogs& dialogs, QPrinter& printer,
                            const Document& cards, const Document& answers, const QFont& font) {
  if (!dialogs.ChoosePrinter(parent, printer)) return {};
  // A printer that writes a file would write both jobs into the one file the user chose,
  // the answers over the cards: the answers get a file of their own beside it.
  const QString chosen_file = printer.outputFileName();
  struct Job {
    QString name;
    const Document& document;
    QString file;
  };
  const Job jobs[] = {
      {QStringLiteral("Карточки"), cards, chosen_file},
      {QStringLiteral("Ответы"), answers,
       chosen_file.isEmpty() ? QString() : AnswersFileBeside(chosen_file)},
  };
  for (const Job& job : jobs) {
    printer.setDocName(job.name);
    if (!chosen_file.isEmpty()) printer.setOutputFileName(job.file);
    QString error;
    const bool printed = PrintLines(printer, LineTexts(job.document), font, &error);
    if (!chosen_file.isEmpty()) printer.setOutputFileName(chosen_file);
    if (!printed) {
      dialogs.ShowError(parent, error);
      return {};
    }
  }
  return {true, jobs[0].file, jobs[1].file};
}

}  // namespace dc::shell
