// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

#include "gridkit/engine/form/form_label.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// A control's label on a real form: a QLabel that shows its model. Labels
/// are windowless: clicks on one reach the control's surface.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT LabelView : public QLabel {
 public:
  /// A view of the label on parent.
  LabelView(engine::FormLabel& label, QWidget* parent);
  /// Shows the label's model.
  void Follow();

 private:
  engine::FormLabel* label_;
};

}  // namespace gridkit::qtwidgets
