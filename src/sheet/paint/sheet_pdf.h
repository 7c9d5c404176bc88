#pragma once

#include <QString>
#include <functional>

#include "sheet/paint/sheet_layout.h"

class QIODevice;
class QPagedPaintDevice;

namespace dc::sheet {

// Told the count of pages done after each page; returns false to stop.
using PageProgress = std::function<bool(int pages_done)>;

// Paints every page of one sheet onto a paged device that is not yet painted on (a PDF
// writer, a printer set to print the full page), its paper set to the layout's. False when
// the device cannot be painted on or `progress` stopped it.
bool PaintSheet(QPagedPaintDevice& device, const SheetLayout& layout, SheetKind kind,
                const PageProgress& progress = {});

// Writes one sheet as a PDF document titled `title` into `out`.
bool WriteSheetPdf(QIODevice& out, const SheetLayout& layout, SheetKind kind, const QString& title,
                   const PageProgress& progress = {});

}  // namespace dc::sheet
