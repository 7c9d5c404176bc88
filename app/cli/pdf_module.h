#pragma once

#include <string>

#include "core/run/run_model.h"
#include "sheet/plan/sheet_plan.h"

namespace dc::cli {

// The two sheets for cutting as PDF files. They are written by a module of their own, loaded
// only for --format pdf: the Qt libraries it needs would otherwise be loaded by every run of
// the command line, which starts in about a millisecond without them.
struct SheetPdfRequest {
  const CardRun* run = nullptr;  // the cards of both sheets, and their series key
  SheetOptions sheet;            // the paper is A4
  bool answers_table = false;    // the answers as a table rather than in blocks
};

struct SheetPdfResult {
  bool fits = false;      // false: the cards do not fit the count at the size
  std::string cards_pdf;  // the bytes of each file
  std::string answers_pdf;
  std::string error;  // set when the module could not be loaded or the writing failed
};

// The module's entry point, a C function so that it is found by name.
using WriteSheetPdfsFunction = void (*)(const SheetPdfRequest* request, SheetPdfResult* result);
inline constexpr const char* kWriteSheetPdfsSymbol = "dc_write_sheet_pdfs";

// Loads the module installed beside the program and writes both sheets.
SheetPdfResult WriteSheetPdfs(const SheetPdfRequest& request);

}  // namespace dc::cli
