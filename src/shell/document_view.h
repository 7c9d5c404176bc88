#pragma once

#include <QFont>
#include <QString>
#include <vector>

#include "core/document.h"

class QObject;
class QTextDocument;

namespace dc::shell {

// The font of both panes and of the printed pages.
QFont PaneFont();

// A new text document with the lines, styles and alignment of `document`, built in one pass.
QTextDocument* ToTextDocument(const Document& document, const QFont& font, QObject* parent);

// The text of every line.
std::vector<QString> LineTexts(const Document& document);

}  // namespace dc::shell
