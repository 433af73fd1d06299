// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class QGuiApplication;

#include "gridkit/platform_qt_export.h"

namespace gridkit::qt {

/// The Qt GUI application that fonts, painters and printers need. A host that
/// prints creates one on its stack first (the command line for its print
/// jobs, a test for its fixture); a host that already runs a Qt GUI
/// application needs none, and a session made there does nothing.
class GRIDKIT_PLATFORM_QT_EXPORT GuiSession {
 public:
  /// Without a display of its own choosing (QT_QPA_PLATFORM unset) the session
  /// draws offscreen, so that printing works on a machine without a screen.
  /// Raises host::Error when the process already runs a Qt application that
  /// is not a GUI one.
  GuiSession();
  /// The same with the application made by make (a QApplication, for a host
  /// that shows widgets); make gets the arguments Qt keeps.
  using ApplicationMaker = QGuiApplication* (*)(int& argc, char** argv);
  /// A session whose application make builds, for a host with its own QApplication subclass.
  explicit GuiSession(ApplicationMaker make);
  ~GuiSession();
  GuiSession(const GuiSession&) = delete;
  GuiSession& operator=(const GuiSession&) = delete;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// True while a Qt GUI application exists in the process.
GRIDKIT_PLATFORM_QT_EXPORT bool HasGuiSession();
/// Raises a printer error when there is none.
GRIDKIT_PLATFORM_QT_EXPORT void RequireGuiSession();

}  // namespace gridkit::qt
