#pragma once

#include <string>
#include <vector>

#include "core/documents/document.h"
#include "core/run/run_model.h"

namespace dc::shell {

// The two documents of the window's panes, written when they are wanted from what the window
// keeps (the run shown, or the description), never kept beside it.
struct ShownDocuments {
  Document cards;
  Document answers;
};

// The cards and answers of the run, as the panes show them, the RTF files hold them and the
// printer prints them.
ShownDocuments DocumentsOfRun(const CardRun& run);

// Description lines centred in the cards document, and no answers.
ShownDocuments DocumentsOfDescription(const std::vector<std::string>& lines);

}  // namespace dc::shell
