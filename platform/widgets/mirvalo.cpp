#include "gridkit/widgets/mirvalo.h"

namespace gridkit::widgets {

Mirvalo::Mirvalo(QWidget* parent) : Mirvalo(parent, Placement{}) {}

Mirvalo::Mirvalo(QWidget* parent, const Placement& placement,
                 const std::function<void(Hosted&)>& beforeLifeCycle)
    : PropertyWidget(parent, placement, beforeLifeCycle) {
  noticeChanges();
}

void Mirvalo::noticeChanges() {
  if (changed(lastValue_, Value())) emit valueChanged(lastValue_);
}

}  // namespace gridkit::widgets
