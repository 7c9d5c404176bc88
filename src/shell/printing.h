#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <vector>

#include "core/documents/document.h"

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

struct PrintOutcome {
  bool printed = false;  // both jobs went out
  QString cards_file;    // the files written, when the printer writes into files
  QString answers_file;
};

// One of the two jobs of a print: its name, and what paints it onto the printer. `paint`
// returns false when the job failed (`error` then says why) or was stopped (`error` left
// empty).
struct PrintJob {
  QString name;
  std::function<bool(QPrinter& printer, QString* error)> paint;
};

// Prints the cards and then the answers as two jobs on the printer the user chose; the
// answers are not printed when the cards fail. `error` tells why a job failed, and is left
// empty when both printed or the user stopped them. A printer that writes a file would write both
// jobs into the one file the user named, the answers over the cards: the answers go into a
// file of their own beside it (dc::AnswersFileBeside), and the printer keeps the file the user
// named for the next print.
PrintOutcome PrintCardsAndAnswers(QPrinter& printer, const PrintJob& cards, const PrintJob& answers,
                                  QString* error);

// Asks for the printer, then prints the cards and the answers as two jobs. An error is shown
// and ends the command.
PrintOutcome PrintDocuments(QWidget* parent, ShellDialogs& dialogs, QPrinter& printer,
                            const Document& cards, const Document& answers, const QFont& font);

}  // namespace dc::shell
