#include "gridkit/widgets/mcontrol.h"

namespace gridkit::widgets {

mcontrol::mcontrol(QWidget* parent) : mcontrol(parent, Placement{}) {}

mcontrol::mcontrol(QWidget* parent, const Placement& placement,
                   const std::function<void(Hosted&)>& beforeLifeCycle)
    : PropertyWidget(parent, placement, beforeLifeCycle) {
  GRIDKIT_MCONTROL_EVENTS(GRIDKIT_WIDGET_RELAY)
  noticeChanges();
}

void mcontrol::Refresh() {
  hostCall([&] { control().Refresh(); });
}

QVariant mcontrol::keyc1(short& key) {
  host::PropertyValue code = host::Empty{};
  hostCall([&] { code = control().keyc1(key); });
  return QVariantOf(code);
}

void mcontrol::noticeChanges() {
  if (changed(lastText_, text())) emit textChanged(lastText_);
}

}  // namespace gridkit::widgets
