// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gridkit/engine/dialog/dialog_engine.h"
#include "gridkit/host/message/message_box.h"
#include "gridkit/host/window/window_script.h"
#include "gridkit/host/window/window_toolkit.h"
#include "gridkit/host_testing_export.h"

namespace gridkit::host {

/// Plays one action on a window being shown; a click goes to its first grid.
GRIDKIT_HOST_TESTING_EXPORT void PlayAction(engine::DialogEngine& window,
                                            const WindowAction& action);
/// After a script: Escape, then the close command, while the window stays open.
GRIDKIT_HOST_TESTING_EXPORT void EndScript(engine::DialogEngine& window);

/// The headless window toolkit: a modal show plays the person's actions of
/// the toolkit's script (keys to the focused constituent, the focus moved to
/// a constituent, a click on a grid row, the window's close command) and
/// returns when the window unloads. A script that ends with the window still
/// open ends as if the person pressed Escape, then closed the window.
class GRIDKIT_HOST_TESTING_EXPORT HeadlessWindow : public engine::DialogEngine {
 public:
  /// A window of the design whose person plays the script.
  HeadlessWindow(WindowDesign design, MessageBox& messages,
                 const std::vector<WindowAction>& script);

 protected:
  void RunModal() override;
  void EndModal() override { ended_ = true; }

 private:
  const std::vector<WindowAction>& script_;
  bool ended_ = false;
};

/// The window toolkit of the tests and the command line: headless windows that play a script of the
/// person's actions at each showing.
class GRIDKIT_HOST_TESTING_EXPORT HeadlessWindowToolkit : public WindowToolkit {
 public:
  /// A toolkit whose windows' boxes go to messages.
  explicit HeadlessWindowToolkit(MessageBox& messages,
                                 RegionalSettings regional = RegionalSettings::Default())
      : messages_(messages), regional_(std::move(regional)) {}

  /// The actions every modal show plays, from the first.
  void setScript(std::vector<WindowAction> script) { script_ = std::move(script); }
  /// The regional settings the windows show numbers and dates in.
  void setRegional(RegionalSettings regional) { regional_ = std::move(regional); }
  /// Whether the windows keep their state at each unload (see engine::DialogEngine).
  void setKeepUnloadSnapshots(bool keep) { keepSnapshots_ = keep; }

  std::unique_ptr<DialogWindow> NewWindow(const WindowDesign& design) override;
  MessageBox& Messages() override { return messages_; }
  RegionalSettings Regional() const override { return regional_; }

 private:
  MessageBox& messages_;
  RegionalSettings regional_;
  std::vector<WindowAction> script_;
  bool keepSnapshots_ = false;
};

}  // namespace gridkit::host
