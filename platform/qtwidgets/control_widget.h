// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "gridkit/platform/qtwidgets/control_host_widget.h"
#include "gridkit/platform/qtwidgets/qt_form.h"

namespace gridkit::qtwidgets {

/// A control on a real form:
///
///   auto* amount = new gridkit::qtwidgets::ControlWidget<gridkit::entry::Feskadel>(form);
///   layout->addWidget(amount);
///   amount->control().events.Change = [] { ... };
///
/// The control is placed on the window's QtForm (made on first use) as a new
/// instance, or from saved properties (ReadProperties), under the name given.
template <class ControlType>
class ControlWidget : public ControlHostWidget {
 public:
  /// beforeLifeCycle sees the control once it is made, before its life
  /// cycle's first event, so that handlers set there see every event.
  /// size, when given, replaces the designed or saved size before the life
  /// cycle.
  explicit ControlWidget(QWidget* parent, std::string name = {},
                         const std::function<void(ControlType&)>& beforeLifeCycle = {},
                         const engine::FormEngine::PlacedSize& size = {})
      : ControlHostWidget(parent, std::move(name)),
        typed_(&Place<ControlType>(nullptr, beforeLifeCycle, size)) {}
  /// Places a control from its saved properties (as Save gives them).
  ControlWidget(QWidget* parent, host::PropertyBag& saved, std::string name = {},
                const std::function<void(ControlType&)>& beforeLifeCycle = {},
                const engine::FormEngine::PlacedSize& size = {})
      : ControlHostWidget(parent, std::move(name)),
        typed_(&Place<ControlType>(&saved, beforeLifeCycle, size)) {}

  /// The control, with its own C++ interface.
  ControlType& control() const { return *typed_; }

 private:
  ControlType* typed_ = nullptr;
};

}  // namespace gridkit::qtwidgets
