#include "sheet/paint/qr_painter.h"

#include <qrencode.h>

#include <QPainter>
#include <memory>

namespace dc::sheet {

void PaintQrCode(QPainter& painter, const PlacedCode& code) {
  // Medium error correction: a code printed on paper survives a smudge or a fold.
  std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(
      QRcode_encodeString8bit(code.text.c_str(), 0, QR_ECLEVEL_M), &QRcode_free);
  if (!qr) return;
  const int width = qr->width;
  const double module = code.side / width;
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  for (int row = 0; row < width; ++row) {
    for (int column = 0; column < width; ++column) {
      // Bit 0 of each byte: the module is dark.
      if (qr->data[row * width + column] & 1) {
        painter.drawRect(QRectF(code.x + column * module, code.y + row * module, module, module));
      }
    }
  }
  painter.restore();
}

}  // namespace dc::sheet
