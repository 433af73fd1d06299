#include "gridkit/widgets/gennumber.h"

namespace gridkit::widgets {

GenNumber::GenNumber(QWidget* parent) : GenNumber(parent, Placement{}) {}

GenNumber::GenNumber(QWidget* parent, const Placement& placement,
                     const std::function<void(Hosted&)>& beforeLifeCycle)
    : PropertyWidget(parent, placement, beforeLifeCycle) {
  GRIDKIT_GENNUMBER_EVENTS(GRIDKIT_WIDGET_RELAY)
  noticeChanges();
}

void GenNumber::noticeChanges() {
  if (changed(lastValue_, Value())) emit valueChanged(lastValue_);
}

}  // namespace gridkit::widgets
