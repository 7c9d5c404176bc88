#pragma once

#include <QString>

#include "core/documents/document.h"
#include "core/run/run_model.h"

class QWidget;

namespace dc::shell {

class ShellDialogs;

// Writes the document as RTF, replacing the file in one step; on failure the old file is
// untouched and `error` says why.
bool WriteRtfFile(const QString& path, const Document& document, QString* error);

// Saves the cards and the answers of the run as two RTF files: asks for the cards file
// (proposing the run's name for it) and writes it, then the same for the answers; cancelling
// the first question still asks the second. A write error is shown and ends the command.
void SaveRun(QWidget* parent, ShellDialogs& dialogs, const CardRun& run);

}  // namespace dc::shell
