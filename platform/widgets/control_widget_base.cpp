// SPDX-License-Identifier: MIT
#include "gridkit/widgets/control_widget_base.h"

#include "gridkit/widgets/qt_property_value.h"

namespace gridkit::widgets {

ControlWidgetBase::ControlWidgetBase(QWidget* parent, const Placement& placement)
    : ControlHostWidget(parent, placement.name) {
  // Only a designing placement changes the engine's mode; otherwise the form's existing user mode
  // is left as it is.
  if (placement.designing) Form()->Engine().setUserMode(false);
  // A layout may stretch the control across; its Resize lays its boxes out.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

bool ControlWidgetBase::userMode() const {
  // With no form, the widget reports that it is running, not being designed.
  return Form() ? Form()->Engine().UserMode() : true;
}

QVariantMap ControlWidgetBase::saveProperties() {
  host::PropertyBag bag;
  // If WriteProperties raises an error, errorRaised is emitted and whatever the bag holds by then
  // is still converted and returned.
  hostCall([&] { Control().WriteProperties(bag); });
  return QVariantMapOf(bag);
}

void ControlWidgetBase::loadProperties(const QVariantMap& properties) {
  hostCall([&] {
    // The conversion runs inside hostCall too, so a host::Error it throws also reaches errorRaised
    // instead of escaping.
    host::PropertyBag bag = PropertyBagOf(properties);
    Control().ReadProperties(bag);
  });
}

}  // namespace gridkit::widgets
