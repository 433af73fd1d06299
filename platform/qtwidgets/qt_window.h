// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "gridkit/engine/dialog/dialog_engine.h"
#include "gridkit/platform/qtwidgets/person_input.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// A dialog window of the toolkit on a real desktop: a QDialog whose
/// constituents are real widgets (line edits, labels, a table widget) laid
/// out in twips as designed. The window's state, focus and key pipeline are
/// the shared window model's, so that a dialog behaves as it does headless:
/// the widgets hand the person's keys, clicks and close command to the model
/// and show what it left. A modal show is the dialog's exec(); the window's
/// close button is its close command.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT QtWindow : public engine::DialogEngine, public PersonInput {
 public:
  /// A window of the design whose message boxes go to messages.
  QtWindow(host::WindowDesign design, host::MessageBox& messages);
  ~QtWindow() override;

  /// The dialog that shows the window.
  QDialog& Dialog() const { return *dialog_; }
  /// The widget that shows a constituent; null when the window is not loaded.
  QWidget* ViewOf(std::string_view name) const;
  /// Runs at every modal show once the dialog is up (a script of the
  /// person's actions, a test); none by default.
  std::function<void(QtWindow&)> onShown;

  /// A key the person pressed, through the window's key pipeline.
  void PersonPressed(const host::Keystroke& key) override;
  void PersonTyped(const std::string& text) override;
  void PersonClicked(engine::FormTextBox& box, float x, float y, int32_t caret) override;
  /// A click on a row of the grid shown by view (its model's row, the
  /// header excluded).
  void PersonClickedRow(QWidget* view, int modelRow);
  /// The person moved the focus to a view.
  void PersonFocused(QWidget* view);

 protected:
  /// A QTableWidget for a designed grid.
  std::unique_ptr<host::FlexGrid> NewFlexGrid(const host::ConstituentDesign& design) override;
  void AfterLoad() override;
  void BeforeUnload() override;
  void RunModal() override;
  void EndModal() override;
  void Follow() override;

 private:
  class ModalDialog;
  class GridEvents;
  struct View {
    std::string name;
    QPointer<QWidget> widget;
  };
  const Constituent* ConstituentOf(std::string_view name) const;

  std::unique_ptr<QDialog> dialog_;
  std::vector<View> views_;
  std::unique_ptr<GridEvents> gridEvents_;
  QPointer<QWidget> madeGrid_;  ///< made by NewFlexGrid, placed by AfterLoad
};

}  // namespace gridkit::qtwidgets
