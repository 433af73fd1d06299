// SPDX-License-Identifier: MIT
#include "gridkit/host/testing/headless_window.h"

namespace gridkit::host {

void PlayAction(engine::DialogEngine& window, const WindowAction& action) {
  struct Visitor {
    engine::DialogEngine& window;
    void operator()(const Keystroke& key) const { window.Press(key); }
    void operator()(const FocusOnAction& focus) const { window.FocusOn(focus.name); }
    // A click always goes to the window's first grid, whatever constituent has the focus.
    void operator()(const ClickRowAction& click) const {
      window.ClickRow(window.FirstGridName(), click.row);
    }
    void operator()(const CloseAction&) const { window.CloseCommand(); }
  };
  std::visit(Visitor{window}, action);
}

void EndScript(engine::DialogEngine& window) {
  // Escape gives the window's own cancel handling the first chance. The state is checked again
  // before the close command, because Escape may already have closed the window.
  if (window.Showing() && window.Loaded()) {
    window.Press(Keystroke{key::kEscape, 0, U'\x1b'});
  }
  if (window.Showing() && window.Loaded()) window.CloseCommand();
}

HeadlessWindow::HeadlessWindow(WindowDesign design, MessageBox& messages,
                               const std::vector<WindowAction>& script)
    : engine::DialogEngine(std::move(design), messages), script_(script) {}

void HeadlessWindow::RunModal() {
  // Reset at each show, since the same window can be shown again and EndModal sets it.
  ended_ = false;
  for (const WindowAction& action : script_) {
    // Actions that remain after the window has ended are dropped.
    if (ended_) return;
    PlayAction(*this, action);
  }
  if (!ended_) EndScript(*this);
  // A window whose QueryUnload refuses even the close command has no one
  // left to close it: it is unloaded from code.
  if (!ended_) Unload();
}

std::unique_ptr<DialogWindow> HeadlessWindowToolkit::NewWindow(const WindowDesign& design) {
  // Every window refers to the toolkit's script, so a later setScript reaches windows already made
  // at their next show, and the toolkit must outlive them.
  auto window = std::make_unique<HeadlessWindow>(design, messages_, script_);
  window->setKeepUnloadSnapshot(keepSnapshots_);
  return window;
}

}  // namespace gridkit::host
