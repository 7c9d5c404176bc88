#pragma once

#include <QString>

#include "core/document.h"

class QWidget;

namespace dc::shell {

class ShellDialogs;

inline const QString kCardsSaveTitle = QStringLiteral("Сохранение карточек");
inline const QString kAnswersSaveTitle = QStringLiteral("Сохранение ответов");

// Writes the document as RTF, replacing the file in one step; on failure the old file is
// untouched and `error` says why.
bool WriteRtfFile(const QString& path, const Document& document, QString* error);

// Asks for the cards file and writes it, then the same for the answers; cancelling the first
// question still asks the second. A write error is shown and ends the command.
void SaveDocuments(QWidget* parent, ShellDialogs& dialogs, const Document& cards,
                   const Document& answers, const QString& base_name);

}  // namespace dc::shell
