#pragma once

#include "sheet/plan/sheet_plan.h"

class QPainter;

namespace dc::sheet {

// Paints the QR code of `code` into its square, black modules on the paper's white.
void PaintQrCode(QPainter& painter, const PlacedCode& code);

}  // namespace dc::sheet
