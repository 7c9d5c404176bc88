#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "save/save_failure.h"
#include "sheet/paint/sheet_layout.h"

class QIODevice;
class QPagedPaintDevice;

namespace dc::sheet {

// Told the count of pages done after each page; returns false to stop.
using PageProgress = std::function<bool(int pages_done)>;

// Why the sheets cannot be drawn in the typeface they are laid out with (Liberation Serif, or
// a typeface of its very widths), in Russian: it is not installed, or its file cannot be read.
// Qt would draw them in another serif typeface, wider or narrower than the layout measured, so
// that lines run past their places. Nothing when they can.
std::optional<std::string> SheetTypefaceProblem();

// Paints every page of one sheet onto a paged device that is not yet painted on (a PDF
// writer, a printer set to print the full page), its paper set to the layout's. False when
// the device cannot be painted on or `progress` stopped it.
bool PaintSheet(QPagedPaintDevice& device, const SheetLayout& layout, SheetKind kind,
                const PageProgress& progress = {});

// Writes one sheet as a PDF document titled `title` into `out`. The document's bytes depend on
// the layout alone: no date, and its objects (the fonts too) in the same order every time.
bool WriteSheetPdf(QIODevice& out, const SheetLayout& layout, SheetKind kind, const QString& title,
                   const PageProgress& progress = {});

// The two files of the PDF pair.
enum class PairFile { kCards, kAnswers };

// Stages one file of the pair into a save (save/atomic_save.h): `write` is given the descriptor
// of the file's temporary file and returns 0 or an errno value.
using StagePairFile = std::function<std::optional<save::SaveFailure>(
    PairFile file, const std::function<int(int fd)>& write)>;

struct PdfPairOutcome {
  std::optional<save::SaveFailure> failure;  // a file that could not be written
  std::optional<std::string> problem;        // the sheets could not be drawn: nothing staged
  bool stopped = false;                      // `progress` stopped it
  bool Written() const { return !failure && !problem && !stopped; }
};

// The PDF pair of every face: the cards sheet, then the answers sheet (`answers`: in blocks or
// as the table), each written straight into the temporary file `stage` gives it, so that the
// 2,700 pages of 9999 cards are never held in memory. The typeface is checked first.
// `progress` is told the pages done of both sheets together.
PdfPairOutcome WritePdfPair(const SheetLayout& layout, SheetKind answers,
                            const StagePairFile& stage, const PageProgress& progress = {});

}  // namespace dc::sheet
