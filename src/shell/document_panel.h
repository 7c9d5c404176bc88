#pragma once

#include <QString>
#include <string>
#include <vector>

#include "core/documents/document.h"
#include "core/run/run_model.h"

class QFrame;
class QLabel;
class QPlainTextEdit;

namespace dc::shell {

// A panel of the window's right-hand side: a bold title above a read-only document pane.
struct DocumentPanel {
  QFrame* frame = nullptr;
  QLabel* title = nullptr;
  QPlainTextEdit* pane = nullptr;
};

// The panel and its parts are named `name`, `title_name` and `pane_name`; the pane starts
// disabled.
DocumentPanel MakeDocumentPanel(const QString& name, const QString& title_name,
                                const QString& pane_name, const QString& title);

// Shows the cards and answers of the run in the two panes, written from the run straight into
// the panes' texts. The panes' old texts are freed first: old and new are never held together.
void ShowInPanes(QPlainTextEdit& cards_pane, QPlainTextEdit& answers_pane, const CardRun& run);
// Shows the description lines in the cards pane and empties the answers pane.
void ShowInPanes(QPlainTextEdit& cards_pane, QPlainTextEdit& answers_pane,
                 const std::vector<std::string>& description);

}  // namespace dc::shell
