// SPDX-License-Identifier: MIT
#pragma once

#include "gridkit/platform/qt/gui_session.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// The Qt Widgets application that real forms need, for a host that has none
/// of its own (the command line, a test): a QApplication, drawn offscreen
/// when no display was chosen. In a process that already runs a
/// QApplication it does nothing.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT WidgetSession {
 public:
  /// Raises host::Error when the process runs a Qt application without widgets.
  WidgetSession();

 private:
  qt::GuiSession session_;
};

}  // namespace gridkit::qtwidgets
