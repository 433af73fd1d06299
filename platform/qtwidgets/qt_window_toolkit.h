// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <vector>

#include "gridkit/host/window/window_script.h"
#include "gridkit/host/window/window_toolkit.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

class QtWindow;

/// The window toolkit on a real desktop: dialogs are QtWindows, message boxes
/// the host's, regional settings the machine's unless given. With a script,
/// every modal show plays it as the person's real key, focus, click and
/// close events on the dialog's widgets, then ends it as Escape and the close
/// command would, if it is still open (a test, the command line); without
/// one, the person at the display uses the dialog.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT QtWindowToolkit : public host::WindowToolkit {
 public:
  /// A toolkit whose windows' boxes go to messages, showing numbers and dates in the user's
  /// regional settings.
  explicit QtWindowToolkit(host::MessageBox& messages);
  /// A toolkit that shows numbers and dates in regional.
  QtWindowToolkit(host::MessageBox& messages, host::RegionalSettings regional);

  /// An empty script ends each showing at once, as Escape would.
  void setScript(std::vector<host::WindowAction> script) { script_ = std::move(script); }
  /// Drops the script: a person uses the windows.
  void clearScript() { script_.reset(); }
  /// Keeps each window's snapshot just before it unloads.
  void setKeepUnloadSnapshots(bool keep) { keepSnapshots_ = keep; }

  std::unique_ptr<host::DialogWindow> NewWindow(const host::WindowDesign& design) override;
  host::MessageBox& Messages() override { return messages_; }
  host::RegionalSettings Regional() const override { return regional_; }

 private:
  void Play(QtWindow& window) const;

  host::MessageBox& messages_;
  host::RegionalSettings regional_;
  std::optional<std::vector<host::WindowAction>> script_;
  bool keepSnapshots_ = false;
};

}  // namespace gridkit::qtwidgets
