// SPDX-License-Identifier: MIT
#pragma once
// A control's shape on a real form: a solid rectangle in its fill colour,
// drawn with the not-xor pen over what lies beneath it, so that a bar over
// a caption keeps the caption readable. It stands at the surface's top
// left corner; clicks go through it to the surface.

#include <QWidget>

#include "gridkit/engine/form/form_shape.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT ShapeView : public QWidget {
 public:
  ShapeView(engine::FormShape& shape, QWidget* parent);
  void Follow();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  engine::FormShape* shape_;
  uint32_t shownFill_ = 0;
};

}  // namespace gridkit::qtwidgets
