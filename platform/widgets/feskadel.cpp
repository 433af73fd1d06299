#include "gridkit/widgets/feskadel.h"

namespace gridkit::widgets {

Feskadel::Feskadel(QWidget* parent) : Feskadel(parent, Placement{}) {}

Feskadel::Feskadel(QWidget* parent, const Placement& placement,
                   const std::function<void(Hosted&)>& beforeLifeCycle)
    : PropertyWidget(parent, placement, beforeLifeCycle) {
  GRIDKIT_FESKADEL_EVENTS(GRIDKIT_WIDGET_RELAY)
  noticeChanges();
}

void Feskadel::Refresh() {
  hostCall([&] { control().Refresh(); });
}

void Feskadel::noticeChanges() {
  if (changed(lastValue_, Value())) emit valueChanged(lastValue_);
  if (changed(lastText_, Text())) emit textChanged(lastText_);
  const bool start = changed(lastSelStart_, SelStart());
  if (changed(lastSelLength_, SelLength()) || start) emit selectionChanged();
}

}  // namespace gridkit::widgets
