#pragma once

#include <QFont>
#include <QString>
#include <vector>

#include "core/document.h"

class QPrinter;
class QWidget;

namespace dc::shell {

class ShellDialogs;

// A4 when the printer sets no paper size, and margins of at least 20 mm on every side.
void SetUpPrintPage(QPrinter& printer);

// Prints the lines as plain text inside the page's margins, one after another. The lines between
// empty ones stay together: such a block that does not fit on the rest of a page starts on a
// new page (only one taller than a page is broken at its end). A line wider than the page goes
// on over the next printed lines, broken at spaces.
bool PrintLines(QPrinter& printer, const std::vector<QString>& lines, const QFont& font,
                QString* error);

// Where the answers go when the printer writes the cards into `cards_file`: beside it, with
// "_ответы" added before the extension.
QString AnswersFileBeside(const QString& cards_file);

struct PrintOutcome {
  bool printed = false;  // both jobs went out
  QString cards_file;    // the files written, when the printer writes into files
  QString answers_file;
};

// Asks for the printer, then prints the cards and the answers as two jobs. An error is shown
// and ends the command.
PrintOutcome PrintDocuments(QWidget* parent, ShellDialogs& dialogs, QPrinter& printer,
                            const Document& cards, const Document& answers, const QFont& font);

}  // namespace dc::shell
