// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/shape_view.h"

#include <QPainter>

#include "gridkit/platform/qtwidgets/qt_conversions.h"
#include "view_look.h"

namespace gridkit::qtwidgets {

ShapeView::ShapeView(engine::FormShape& shape, QWidget* parent) : QWidget(parent), shape_(&shape) {
  // Clicks pass through the shape to the surface below.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  Follow();
}

void ShapeView::Follow() {
  ShowPlace(*this, 0, 0, shape_->Width(), shape_->Height());
  // The place is shown on every call, but a repaint happens only when the fill colour changes.
  if (shownFill_ != shape_->FillColor()) {
    shownFill_ = shape_->FillColor();
    update();
  }
}

void ShapeView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // This raster op combines the fill with the pixels already painted beneath, so the result
  // depends on them.
  painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  painter.fillRect(rect(), QColorOf(shape_->FillColor(), QPalette()));
}

}  // namespace gridkit::qtwidgets
