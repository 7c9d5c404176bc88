#pragma once

#include <QString>
#include <vector>

#include "save/interrupted_save.h"
#include "save/save_failure.h"

namespace dc::shell {

// A file that could not be saved, in Russian as the catalogue words it: its path (as the file
// system names it, shown as Qt shows file names) and the reason, from the system's error
// number.
QString SaveFailureMessage(const save::SaveFailure& failure);

// What a save found of earlier saves into its folders and mended, or could not, and hidden
// copies of its own old files it could not remove: one paragraph a note; empty when there are
// none.
QString SaveNotesMessage(const std::vector<save::MendNote>& notes);

}  // namespace dc::shell
