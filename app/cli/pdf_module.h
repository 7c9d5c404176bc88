#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/run/run_model.h"
#include "sheet/plan/sheet_plan.h"
#include "save/save_failure.h"

namespace dc::cli {

// The two sheets for cutting as PDF files. They are written by a module of their own, loaded
// only for --format pdf: the Qt libraries it needs would otherwise be loaded by every run of
// the command line, which starts in about a millisecond without them. The module writes each
// file straight into the temporary file of the command line's save, as the window's sheets
// preview does, by the same writer (sheet/paint/sheet_pdf.h): a PDF of 9999 cards is never whole in
// memory.
struct SheetPdfRequest {
  const CardRun* run = nullptr;  // the cards of both sheets, and their series key
  SheetOptions sheet;            // the paper is A4
  bool answers_table = false;    // the answers as a table rather than in blocks
  // Stages the cards file (`answers` false) or the answers file into the save: `write` is
  // given the descriptor of its temporary file and returns 0 or an errno value.
  std::function<std::optional<save::SaveFailure>(bool answers,
                                                 const std::function<int(int fd)>& write)>
      stage;
};

struct SheetPdfResult {
  bool fits = false;  // false: the cards do not fit the count at the size; nothing staged
  std::optional<save::SaveFailure> failure;  // a file that could not be written
  // Set when the module could not be loaded or the sheets could not be drawn (their typeface
  // missing): nothing staged.
  std::string error;
};

// The module's entry point, a C function so that it is found by name.
using WriteSheetPdfsFunction = void (*)(const SheetPdfRequest* request, SheetPdfResult* result);
inline constexpr const char* kWriteSheetPdfsSymbol = "dc_write_sheet_pdfs";

// Loads the module installed beside the program and stages both sheets.
SheetPdfResult WriteSheetPdfs(const SheetPdfRequest& request);

}  // namespace dc::cli
