// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gridkit/engine/form/form_label.h"
#include "gridkit/engine/form/form_text_box.h"
#include "gridkit/engine/seams.h"
#include "gridkit/engine_export.h"
#include "gridkit/host/control/key_codes.h"
#include "gridkit/host/error.h"
#include "gridkit/host/message/message_box.h"
#include "gridkit/host/window/window.h"
#include "gridkit/host/window/window_design.h"
#include "gridkit/host/window/window_snapshot.h"

namespace gridkit::engine {

/// The window every toolkit shares: properties, constituents made from the
/// design, focus, and the person's keys, clicks and close command, so that a
/// dialog behaves the same headless and on a real desktop. A toolkit that
/// shows the window supplies the modal loop, may make the grid itself, and
/// lets its views follow the models.
///
/// Each key is KeyDown, KeyPress (to the window first when KeyPreview is on),
/// KeyUp, to the focused text box; the focused grid moves its current cell on
/// the arrow and page keys (keeping the current row in view) and raises
/// KeyPress for characters. Tab moves the focus along the design's order.
/// An error that escapes a handler during the person's action is shown as a
/// run-time error box, as the toolkit shows one to the person.
class GRIDKIT_ENGINE_EXPORT DialogEngine : public host::DialogWindow {
 public:
  /// The height of a grid row, in twips, when a grid's rows in view are counted.
  static constexpr int32_t kGridRowHeight = 240;

  /// A window of the design whose message boxes go to messages; it loads when first used.
  DialogEngine(WindowDesign design, MessageBox& messages);
  ~DialogEngine() override;
  DialogEngine(const DialogEngine&) = delete;
  DialogEngine& operator=(const DialogEngine&) = delete;

  std::string Caption() const override { return caption_; }
  void setCaption(const std::string& caption) override;
  int32_t Left() const override { return left_; }
  void setLeft(int32_t left) override;
  int32_t Width() const override { return width_; }
  void setWidth(int32_t width) override;
  int32_t Height() const override { return height_; }
  void setHeight(int32_t height) override;
  std::string Tag() const override { return tag_; }
  void setTag(const std::string& tag) override;
  bool KeyPreview() const override { return keyPreview_; }
  void setKeyPreview(bool preview) override;
  int16_t WindowState() const override { return windowState_; }
  void setWindowState(int16_t state) override;

  bool Loaded() const override { return loaded_; }
  void Load() override;
  void ShowModal() override;
  void Unload() override;

  TextBox& TextBoxNamed(std::string_view name) override;
  Label& LabelNamed(std::string_view name) override;
  FlexGrid& FlexGridNamed(std::string_view name) override;
  int32_t ConstituentWidth(std::string_view name) override;
  void setConstituentWidth(std::string_view name, int32_t width) override;
  std::string ConstituentTag(std::string_view name) override;
  void setConstituentTag(std::string_view name, const std::string& tag) override;

  /// The person, while the window is shown.
  void Press(const Keystroke& key);
  /// Clicks into a constituent: the focus goes there.
  void FocusOn(std::string_view name);
  /// Clicks on a row of a grid: the focus goes to the grid, the row becomes
  /// current, then the grid's Click.
  void ClickRow(std::string_view grid, int32_t row);
  /// The window's own close command (its close button).
  void CloseCommand();
  /// Whether a modal show is under way.
  bool Showing() const { return showing_; }
  /// The constituent with the focus; empty when none has it.
  std::string FocusedName() const;
  /// The name of the design's first grid; empty when it has none.
  std::string FirstGridName() const;
  /// The grid's data rows that fit in its height below the fixed rows.
  int32_t RowsInView(std::string_view grid);

  /// The window as it stands now: caption, size, boxes, labels and grids.
  WindowSnapshot Snapshot() const;
  /// When kept, the window's snapshot just before each unload.
  void setKeepUnloadSnapshot(bool keep) { keepUnloadSnapshot_ = keep; }
  /// The snapshot kept at the last unload, when kept.
  const std::optional<WindowSnapshot>& LastUnloaded() const { return lastUnloaded_; }

 protected:
  /// A constituent made from the design, and what the window keeps of it.
  struct Constituent {
    /// Its design.
    ConstituentDesign design;
    ///@{
    /// The box, label or grid made for it; one is set.
    std::unique_ptr<FormTextBox> box;
    std::unique_ptr<FormLabel> label;
    std::unique_ptr<FlexGrid> grid;
    ///@}
    int32_t width = 0;  ///< a grid's; boxes and labels keep their own
    /// Its tag.
    std::string tag;
  };

  /// The window's design.
  const WindowDesign& Design() const { return design_; }
  /// The constituents made at the last load, in design order.
  const std::vector<std::unique_ptr<Constituent>>& Constituents() const { return constituents_; }
  /// The message boxes of the window.
  MessageBox& Messages() const { return messages_; }

  /// A grid for the design; the in-memory grid unless the toolkit shows one.
  virtual std::unique_ptr<FlexGrid> NewFlexGrid(const ConstituentDesign& design);
  /// The constituents were made (views for them can be made now) or are
  /// about to go.
  virtual void AfterLoad() {}
  /// The constituents are about to go.
  virtual void BeforeUnload() {}
  /// Runs until EndModal; the person's actions arrive meanwhile.
  virtual void RunModal() = 0;
  /// Ends the modal run.
  virtual void EndModal() = 0;
  /// After every action of the person or change from code: views show the models.
  virtual void Follow() {}

  /// Runs an action of the person: errors are shown; constituents of an
  /// unload go once the outermost action returns.
  template <class Action>
  void AsThePerson(Action&& action);

 private:
  Constituent& Named(std::string_view name, ConstituentKind kind);
  Constituent* Find(std::string_view name) const;
  Constituent* Focused() const;
  bool TakesFocus(const Constituent& c) const;
  void MoveFocus(Constituent* next);
  void Tab(bool backwards);
  void PressOnBox(Constituent& target, const Keystroke& key);
  void PressOnGrid(Constituent& target, const Keystroke& key);
  void MoveGrid(FlexGrid& grid, int32_t row, int32_t col, int32_t inView);
  /// Window KeyPress with preview; false when the key goes no further.
  bool PreviewKeyPress(int16_t& code);
  void DoUnload();
  void ResetToDesign();
  void ShowError(const std::exception& error);

  WindowDesign design_;
  MessageBox& messages_;
  std::string caption_;
  int32_t left_ = 0;
  int32_t width_ = 0;
  int32_t height_ = 0;
  std::string tag_;
  bool keyPreview_ = false;
  int16_t windowState_ = 0;
  bool loaded_ = false;
  bool showing_ = false;
  std::vector<std::unique_ptr<Constituent>> constituents_;
  /// Constituents of an unload that happened inside one of their handlers.
  std::vector<std::unique_ptr<Constituent>> leaving_;
  Constituent* focused_ = nullptr;
  int busy_ = 0;
  bool keepUnloadSnapshot_ = false;
  std::optional<WindowSnapshot> lastUnloaded_;
};

template <class Action>
void DialogEngine::AsThePerson(Action&& action) {
  ++busy_;
  try {
    action();
  } catch (const std::exception& error) {
    ShowError(error);
  }
  if (--busy_ == 0) leaving_.clear();
  Follow();
}

}  // namespace gridkit::engine
