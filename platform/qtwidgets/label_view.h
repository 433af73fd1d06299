// SPDX-License-Identifier: MIT
#pragma once
// A control's label on a real form: a QLabel that shows its model. Labels
// are windowless: clicks on one reach the control's surface.

#include <QLabel>

#include "gridkit/engine/form/form_label.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT LabelView : public QLabel {
 public:
  LabelView(engine::FormLabel& label, QWidget* parent);
  void Follow();

 private:
  engine::FormLabel* label_;
};

}  // namespace gridkit::qtwidgets
