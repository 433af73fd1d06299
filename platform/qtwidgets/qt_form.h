// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "gridkit/engine/form/form_engine.h"
#include "gridkit/host/control/change_notice.h"
#include "gridkit/platform/qtwidgets/person_input.h"
#include "gridkit/platform/qtwidgets/qt_clipboard.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

class BoxView;
class ControlHostWidget;

/// The control container of a real window. The controls, their sites and
/// their text boxes' state live in the same form as on the headless host, so
/// that a control behaves identically on both: Qt's key and mouse events
/// enter that form's key pipeline (KeyDown, KeyPress with the character
/// applied, KeyUp, then the keys SendKeys queued), and the widgets show what
/// the pipeline left. Focus follows the window's focus chain: Tab moves along
/// it, focus taken by a widget of the host's own validates the box being
/// left, and a Validate that cancels takes the focus back.
///
/// The widgets follow their models after every key, click and focus change,
/// at Sync, and on the next turn of the event loop after the host's code
/// changed a box, label, shape or control surface (each tells of its changes;
/// a turn's changes are followed once).
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT QtForm : public QObject, public PersonInput {
 public:
  /// A form for window whose message boxes (run-time errors, the controls'
  /// MsgBox) are QMessageBoxes over it.
  explicit QtForm(QWidget* window);
  /// The same with the host's own message boxes.
  QtForm(QWidget* window, host::MessageBox& messages);
  ~QtForm() override;

  /// The form of the widget's window: the one made for it, else a new one.
  static QtForm& Of(QWidget* widget);
  /// The form of the widget's window; null when none was made.
  static QtForm* Find(QWidget* widget);

  /// The form engine behind the window.
  engine::FormEngine& Engine() { return engine_; }
  /// The window.
  QWidget* Window() const { return window_; }

  /// A text box of the form's own, laid out by the host.
  BoxView& PlaceTextBox(const std::string& name, QWidget* parent);
  /// The control's saved properties, with its place on the window.
  host::PropertyBag Save(std::string_view name);

  /// Every widget shows its model now, and the focus is where the form has it.
  void Sync();
  /// The same on the next turn of the event loop, once for all the changes
  /// told until then; without moving the focus while the window is hidden.
  void SyncSoon();

  /// The person's actions, from the widgets.
  void PersonPressed(const host::Keystroke& key) override;
  void PersonTyped(const std::string& text) override;
  void PersonClicked(engine::FormTextBox& box, float x, float y, int32_t caret) override;
  /// The person clicked a control's surface at x, y (twips).
  void PersonClickedSurface(ControlHostWidget& control, float x, float y);

  /// A control widget joins the form.
  void Add(ControlHostWidget& control);
  /// A control widget leaves the form.
  void Remove(ControlHostWidget& control);

 private:
  QtForm(QWidget* window, std::unique_ptr<host::MessageBox> own, host::MessageBox* messages);

  void FocusChanged(QWidget* old, QWidget* now);
  /// The view of what the form's focus is on; null when none.
  QWidget* FocusedView() const;
  BoxView* ViewOf(const engine::FormTextBox& box) const;
  ControlHostWidget* ControlOf(const QWidget* widget) const;
  bool IsOurs(const QWidget* widget) const;
  void MoveAlongChain(bool backwards);
  void FollowViews();

  QPointer<QWidget> window_;
  std::unique_ptr<host::MessageBox> ownMessages_;
  engine::FormEngine engine_;
  QtClipboard clipboard_;
  std::vector<ControlHostWidget*> controls_;
  std::vector<BoxView*> ownBoxes_;
  std::vector<host::ChangeNotice::Subscription> watching_;
  bool syncPending_ = false;
  bool movingFocus_ = false;
};

}  // namespace gridkit::qtwidgets
