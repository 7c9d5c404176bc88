/*
 * Collects the strings a widget draws by rendering it onto a paint device whose engine records
 * each text item and paints nothing. PaintedTexts sizes the device to the widget and calls
 * render(), which drives the engine through a QPainter. It then copies the engine's list out, in
 * the order the items were drawn.
 */
#include "painted_texts.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QWidget>

namespace dc::shell::test {
namespace {

// Keeps the text of every text item it is asked to draw and draws nothing.
class TextRecordingEngine : public QPaintEngine {
 public:
  TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice* /*device*/) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& /*state*/) override {}
  void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override {}
  void drawPolygon(const QPointF* /*points*/, int /*count*/, PolygonDrawMode /*mode*/) override {}
  void drawPolygon(const QPoint* /*points*/, int /*count*/, PolygonDrawMode /*mode*/) override {}
  void drawPath(const QPainterPath& /*path*/) override {}
  void drawTextItem(const QPointF& /*p*/, const QTextItem& item) override {
    texts.append(item.text());
  }
  Type type() const override { return QPaintEngine::User; }

  QStringList texts;
};

class TextRecordingDevice : public QPaintDevice {
 public:
  explicit TextRecordingDevice(QSize size) : size_(size) {}
  ~TextRecordingDevice() override = default;

  // The method is const, yet QPainter drives and changes the engine it returns, which is why
  // engine_ is mutable.
  QPaintEngine* paintEngine() const override { return &engine_; }
  QStringList Texts() const { return engine_.texts; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return size_.width();
      case PdmHeight:
        return size_.height();
      case PdmWidthMM:
        // Millimetres come from pixels at 96 dpi, 25.4 mm per 96 pixels; for example, a width of
        // 480 gives 480 * 254 / 960 = 127 mm.
        return size_.width() * 254 / 960;
      case PdmHeightMM:
        return size_.height() * 254 / 960;
      case PdmNumColors:
        return INT_MAX;
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        // With a pixel ratio of 1, the scaled ratio is just the scale factor Qt defines.
        return static_cast<int>(devicePixelRatioFScale());
      default:
        return 0;
    }
  }

 private:
  QSize size_;
  mutable TextRecordingEngine engine_;
};

}  // namespace

QStringList PaintedTexts(QWidget* widget) {
  TextRecordingDevice device(widget->size());
  widget->render(&device);
  // A copy is returned because the device and its engine go out of scope here.
  return device.Texts();
}

}  // namespace dc::shell::test
