#pragma once
// A control's label on a real form: a QLabel that shows its model. Labels
// are windowless: clicks on one reach the control's surface.

#include <QLabel>

#include "gridkit/host/control/label_model.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qt {

class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT LabelView : public QLabel {
 public:
  LabelView(host::LabelModel& label, QWidget* parent);
  void Follow();

 private:
  host::LabelModel* label_;
};

}  // namespace gridkit::qt
