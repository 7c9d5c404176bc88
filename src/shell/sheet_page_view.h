#pragma once

#include <QWidget>

#include "sheet/paint/sheet_layout.h"

namespace dc::shell {

// One page of a sheet, drawn through the same layout as the printer and the PDF writer use,
// scaled to the widget with the paper's proportions. PgUp and PgDn ask for the other pages.
class SheetPageView : public QWidget {
 public:
  explicit SheetPageView(QWidget* parent = nullptr);

  // The layout must outlive its use here; null shows an empty area.
  void Show(const sheet::SheetLayout* layout, sheet::SheetKind kind, int page);
  int Page() const { return page_; }
  std::function<void(int page)> on_page_wanted;

  QSize sizeHint() const override { return {420, 594}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  const sheet::SheetLayout* layout_ = nullptr;
  sheet::SheetKind kind_ = sheet::SheetKind::kCards;
  int page_ = 0;
};

}  // namespace dc::shell
