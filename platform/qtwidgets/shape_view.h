// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "gridkit/engine/form/form_shape.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// A control's shape on a real form: a solid rectangle in its fill colour,
/// drawn with the not-xor pen over what lies beneath it, so that a bar over
/// a caption keeps the caption readable. It stands at the surface's top
/// left corner; clicks go through it to the surface.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT ShapeView : public QWidget {
 public:
  /// A view of the shape on parent.
  ShapeView(engine::FormShape& shape, QWidget* parent);
  /// Shows the shape's model.
  void Follow();

 protected:
  /// Paints the shape with the not-xor pen over what is beneath.
  void paintEvent(QPaintEvent* event) override;

 private:
  engine::FormShape* shape_;
  uint32_t shownFill_ = 0;
};

}  // namespace gridkit::qtwidgets
