#include "gridkit/widgets/gorlunde.h"

namespace gridkit::widgets {

Gorlunde::Gorlunde(QWidget* parent) : Gorlunde(parent, Placement{}) {}

Gorlunde::Gorlunde(QWidget* parent, const Placement& placement,
                   const std::function<void(Hosted&)>& beforeLifeCycle)
    : PropertyWidget(parent, placement, beforeLifeCycle) {
  GRIDKIT_GORLUNDE_EVENTS(GRIDKIT_WIDGET_RELAY)
  noticeChanges();
}

void Gorlunde::noticeChanges() {
  if (changed(lastValue_, Value())) emit valueChanged(lastValue_);
  if (changed(lastText_, Text())) emit textChanged(lastText_);
  const bool start = changed(lastSelStart_, SelStart());
  if (changed(lastSelLength_, SelLength()) || start) emit selectionChanged();
}

}  // namespace gridkit::widgets
