#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/documents/file_names.h"
#include "core/run/run_model.h"
#include "save/interrupted_save.h"
#include "shell/dialogs.h"

class QPushButton;
class QWidget;

namespace dc::shell {

// "Для Moodle…" in the window: the run the panes show, saved as a question file for Moodle's
// question bank, in Moodle XML (a question for each card) or GIFT (a question for each
// example), byte for byte what the command line's --format moodle or gift writes.

// The window's button beside "Сохранить": an icon, a Russian hint, reached by Tab.
QPushButton* MakeMoodleButton(QWidget* parent);

// The format of a file named `path`: its extension says (".xml" Moodle XML, ".txt" GIFT), and
// a name without either takes the type chosen in the dialog.
MoodleFile MoodleFormatOf(const QString& path, FileKind chosen);

// Writes the file all or nothing (src/save): on failure nothing in its folder has changed and
// `error` says why in Russian. `notes` gets what the save found and mended of earlier saves.
bool WriteMoodleFile(const QString& path, const CardRun& run, MoodleFile format, QString* error,
                     std::vector<save::MendNote>* notes = nullptr);

// Asks for the file (proposing the run's Moodle names) and writes it. The status line's text
// when it was saved; nothing when the teacher cancelled, or when it failed, which is shown.
std::optional<QString> ExportForMoodle(QWidget* parent, ShellDialogs& dialogs, const CardRun& run);

}  // namespace dc::shell
