// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/widget_session.h"

#include <QApplication>

#include "gridkit/host/error.h"

namespace gridkit::qtwidgets {

// The session is handed a factory that makes a QApplication; if the running instance afterwards is
// no QApplication, construction fails with kCannotCreateObject.
WidgetSession::WidgetSession()
    : session_(
          [](int& argc, char** argv) -> QGuiApplication* { return new QApplication(argc, argv); }) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    throw host::Error(host::err::kCannotCreateObject,
                      "The application is a Qt application without widgets");
  }
}

}  // namespace gridkit::qtwidgets
