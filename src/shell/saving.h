#pragma once

#include <QString>
#include <vector>

#include "core/documents/document.h"
#include "core/run/run_model.h"
#include "save/interrupted_save.h"

class QWidget;

namespace dc::shell {

class ShellDialogs;

// A document to save as an RTF file at `path`.
struct RtfFile {
  QString path;
  const Document* document = nullptr;
};

// Writes the documents as RTF files, all or nothing (src/save): each is written whole beside
// its name first, and only then are they put in place, together, under the lock of their
// folders, after mending what a killed save left there. On failure every file is as it was and
// `error` says why, in Russian. `notes` gets what the save found and mended of earlier saves.
// A folder that is not there is a failure: it is not made.
bool WriteRtfFiles(const std::vector<RtfFile>& files, QString* error,
                   std::vector<save::MendNote>* notes = nullptr);

// "Сохранить": the cards and the answers of the run as two RTF files, in one save. It asks for
// the cards file (proposing the run's name for it), then for the answers file (opening in the
// folder chosen for the cards, proposing the run's answers name); cancelling one question
// still asks the other. Nothing is written before both are answered; then the files chosen are
// saved by WriteRtfFiles. A failure is shown, and what the save mended is told. Returns the
// status line's text: the files saved, or the one saved and the one that was not; empty when
// nothing was saved.
QString SaveRun(QWidget* parent, ShellDialogs& dialogs, const CardRun& run);

}  // namespace dc::shell
