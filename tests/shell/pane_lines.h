#pragma once

#include <QStringList>
#include <vector>

#include "core/documents/document.h"

class QTextDocument;
class QPlainTextEdit;

namespace dc::shell::test {

// The lines a text document shows, with their styled runs: paragraphs and line breaks inside
// them both end a line. A character shows its own format with the formats laid over its
// paragraph on top.
std::vector<DocumentLine> PaneDocumentLines(const QTextDocument* document);
std::vector<DocumentLine> PaneDocumentLines(const QPlainTextEdit* pane);

// The text of each line a pane shows.
QStringList PaneLines(const QPlainTextEdit* pane);

}  // namespace dc::shell::test
