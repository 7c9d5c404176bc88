#include "shell/printing.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <algorithm>

#include "core/documents/file_names.h"
#include "shell/catalogue_text.h"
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
      *error = CatalogueText(TextId::kPrintCannotStart, {printer.printerName().toStdString()});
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
    if (error) *error = CatalogueText(TextId::kPrintFailed, {printer.printerName().toStdString()});
    return false;
  }
  return true;
}

PrintOutcome PrintCardsAndAnswers(QPrinter& printer, const PrintJob& cards, const PrintJob& answers,
                                  QString* error) {
  const QString chosen_file = printer.outputFileName();
  PrintOutcome outcome;
  if (!chosen_file.isEmpty()) {
    outcome.cards_file = chosen_file;
    outcome.answers_file = QString::fromStdString(AnswersFileBeside(chosen_file.toStdString()));
  }
  const struct {
    const PrintJob& job;
    const QString& file;
  } jobs[] = {{cards, outcome.cards_file}, {answers, outcome.answers_file}};
  error->clear();
  for (const auto& [job, file] : jobs) {
    printer.setDocName(job.name);
    if (!chosen_file.isEmpty()) printer.setOutputFileName(file);
    const bool printed = job.paint(printer, error);
    if (!chosen_file.isEmpty()) printer.setOutputFileName(chosen_file);
    if (!printed) return {};
  }
  outcome.printed = true;
  return outcome;
}

PrintOutcome PrintDocuments(QWidget* parent, ShellDialogs& dialogs, QPrinter& printer,
                            const Document& cards, const Document& answers, const QFont& font) {
  if (!dialogs.ChoosePrinter(parent, printer)) return {};
  const auto lines_of = [&font](const Document& document) {
    return [&font, &document](QPrinter& job_printer, QString* error) {
      return PrintLines(job_printer, LineTexts(document), font, error);
    };
  };
  QString error;
  const PrintOutcome outcome =
      PrintCardsAndAnswers(printer, {CatalogueText(TextId::kCardsTitle), lines_of(cards)},
                           {CatalogueText(TextId::kAnswersTitle), lines_of(answers)}, &error);
  if (!error.isEmpty()) dialogs.ShowError(parent, error);
  return outcome;
}

}  // namespace dc::shell
