// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/qt_form.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>

#include "gridkit/host/control/key_codes.h"
#include "gridkit/host/text/utf8.h"
#include "gridkit/platform/qtwidgets/box_view.h"
#include "gridkit/platform/qtwidgets/control_host_widget.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"
#include "gridkit/platform/qtwidgets/qt_message_box.h"

namespace gridkit::qtwidgets {

// The form owns a QtMessageBox over the window, and the delegating constructor binds the engine to
// it.
QtForm::QtForm(QWidget* window) : QtForm(window, std::make_unique<QtMessageBox>(window), nullptr) {}

QtForm::QtForm(QWidget* window, host::MessageBox& messages) : QtForm(window, nullptr, &messages) {}

// ownMessages_ is declared before engine_, so it exists when the engine takes a reference to it.
// The engine is named after the window's title, or the application's display name when there is no
// window or the title is empty.
QtForm::QtForm(QWidget* window, std::unique_ptr<host::MessageBox> own, host::MessageBox* messages)
    : QObject(window),
      window_(window),
      ownMessages_(std::move(own)),
      engine_(messages ? *messages : *ownMessages_,
              qt::FromQString(window && !window->windowTitle().isEmpty()
                                  ? window->windowTitle()
                                  : QApplication::applicationDisplayName())) {
  if (window) engine_.setAmbientFont(StdFontOf(window->font()));
  engine_.setClipboard(clipboard_);
  // The engine's Tab handling calls back into the Qt focus chain. The focusChanged connection uses
  // this as its context, so it ends when the form is destroyed.
  engine_.tabNavigator = [this](bool backwards) { MoveAlongChain(backwards); };
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* old, QWidget* now) { FocusChanged(old, now); });
}

QtForm::~QtForm() {
  // The controls' widgets may outlive the form (they are deleted after it
  // with the window): they no longer reach it.
  for (ControlHostWidget* control : controls_)
    control->FormGone();
}

// Only the direct children of the widget's top-level window are searched. Of parents a new form to
// that window, so later calls find it, and the window deletes it.
QtForm* QtForm::Find(QWidget* widget) {
  if (!widget) return nullptr;
  // QtForm has no meta-object of its own for findChild to tell it by.
  for (QObject* child : widget->window()->children()) {
    if (auto* form = dynamic_cast<QtForm*>(child)) return form;
  }
  return nullptr;
}

QtForm& QtForm::Of(QWidget* widget) {
  if (QtForm* form = Find(widget)) return *form;
  return *new QtForm(widget ? widget->window() : nullptr);
}

// The view is tracked in ownBoxes_ until it is destroyed, so FollowViews and ViewOf never reach a
// deleted view. The change subscriptions live in watching_ for the form's lifetime, and each
// change asks for a deferred sync.
BoxView& QtForm::PlaceTextBox(const std::string& name, QWidget* parent) {
  engine::FormTextBox& box = engine_.PlaceTextBox(name);
  auto* view = new BoxView(*this, this, box, false, parent);
  ownBoxes_.push_back(view);
  watching_.push_back(box.changed.Subscribe([this] { SyncSoon(); }));
  QObject::connect(view, &QObject::destroyed, this, [this, view] {
    ownBoxes_.erase(std::remove(ownBoxes_.begin(), ownBoxes_.end(), view), ownBoxes_.end());
  });
  return *view;
}

// Controls with that name write their place on the window into their model before the engine
// saves, so the saved bag includes it.
host::PropertyBag QtForm::Save(std::string_view name) {
  for (ControlHostWidget* control : controls_) {
    if (control->Name() == name) control->KeepPlace();
  }
  return engine_.Save(name);
}

void QtForm::Add(ControlHostWidget& control) {
  controls_.push_back(&control);
}

void QtForm::Remove(ControlHostWidget& control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
}

// The form's own boxes are searched first, then each control's boxes, and the first match is
// returned.
BoxView* QtForm::ViewOf(const engine::FormTextBox& box) const {
  for (BoxView* view : ownBoxes_) {
    if (&view->Box() == &box) return view;
  }
  for (ControlHostWidget* control : controls_) {
    if (BoxView* view = control->ViewOf(box)) return view;
  }
  return nullptr;
}

ControlHostWidget* QtForm::ControlOf(const QWidget* widget) const {
  for (ControlHostWidget* control : controls_) {
    if (control == widget) return control;
  }
  return nullptr;
}

QWidget* QtForm::FocusedView() const {
  // A focused text box takes precedence over a focused control surface.
  if (engine::FormTextBox* box = engine_.Focused()) return ViewOf(*box);
  if (engine::FormSite* site = engine_.FocusedSurface()) {
    for (ControlHostWidget* control : controls_) {
      if (&control->Site() == site) return control;
    }
  }
  return nullptr;
}

void QtForm::FollowViews() {
  for (BoxView* view : ownBoxes_)
    view->Follow();
  for (ControlHostWidget* control : controls_)
    control->Follow();
}

void QtForm::SyncSoon() {
  // syncPending_ makes a whole turn's changes share one deferred call. While the window is hidden
  // or gone (window_ is a QPointer), the views follow their models but the focus is not moved.
  if (syncPending_) return;
  syncPending_ = true;
  QTimer::singleShot(0, this, [this] {
    syncPending_ = false;
    if (window_ && window_->isVisible()) {
      Sync();
    } else {
      FollowViews();
    }
  });
}

void QtForm::Sync() {
  FollowViews();
  // The focus goes where the form moved it (a SetFocus from code, a
  // Validate that kept it).
  QWidget* focused = FocusedView();
  if (focused && QApplication::focusWidget() != focused && focused->isEnabled()) {
    // movingFocus_ makes FocusChanged ignore the focusChanged signal that this setFocus raises,
    // instead of reporting it back to the engine.
    movingFocus_ = true;
    focused->setFocus(Qt::OtherFocusReason);
    movingFocus_ = false;
    // The line edit selects its text when it gets the focus; the box shows
    // its own selection.
    if (auto* view = dynamic_cast<BoxView*>(focused)) view->Follow();
  }
}

void QtForm::FocusChanged(QWidget* old, QWidget* now) {
  // The focus went to another window (a message box, another program), or
  // nowhere: within the form, nothing moved.
  if (movingFocus_ || !now || (old && old->window() != now->window())) return;
  auto* view = dynamic_cast<BoxView*>(now);
  // The ViewOf check means a BoxView belonging to another form is not treated as this form's box.
  if (view && ViewOf(view->Box()) == view) {
    engine_.Focus(view->Box());
  } else if (ControlHostWidget* control = ControlOf(now)) {
    engine_.FocusControl(control->Name());
  } else if (old && IsOurs(old)) {
    // A widget of the host's own: the box being left may keep the focus.
    engine_.FocusAway();
  } else {
    return;
  }
  // Syncing here lets the widgets show the engine's outcome, such as the focus taken back by a
  // Validate that cancelled.
  Sync();
}

bool QtForm::IsOurs(const QWidget* widget) const {
  // A widget counts as this form's when it is a registered control widget or a box view this form
  // resolves to itself.
  if (ControlOf(widget)) return true;
  const auto* view = dynamic_cast<const BoxView*>(widget);
  return view && ViewOf(view->Box()) == view;
}

void QtForm::MoveAlongChain(bool backwards) {
  // The search starts from the view the form considers focused, else Qt's focus widget. Any other
  // kind of widget leaves the focus where it is.
  QWidget* from = FocusedView();
  if (!from) from = QApplication::focusWidget();
  if (auto* view = dynamic_cast<BoxView*>(from)) {
    view->FocusAlongChain(backwards);
  } else if (auto* control = dynamic_cast<ControlHostWidget*>(from)) {
    control->FocusAlongChain(backwards);
  }
}

void QtForm::PersonPressed(const host::Keystroke& key) {
  engine_.Press(key);
  Sync();
}

void QtForm::PersonTyped(const std::string& text) {
  // Invalid UTF-8 is replaced first. DecodeChar advances i, and each character is pressed as the
  // keystroke that types it, with a single sync at the end.
  const std::string valid = host::WithInvalidTextReplaced(text);
  for (size_t i = 0; i < valid.size();)
    engine_.Press(host::KeyForCharacter(host::DecodeChar(valid, i)));
  Sync();
}

void QtForm::PersonClicked(engine::FormTextBox& box, float x, float y, int32_t caret) {
  // The click goes first so the engine can move the focus, and validate the box being left. The
  // caret is only placed if the box actually took the focus.
  engine_.Click(box, x, y);
  // The caret goes where the person clicked, once the box has the focus.
  if (engine_.Focused() == &box) box.setSelStart(caret);
  Sync();
}

void QtForm::PersonClickedSurface(ControlHostWidget& control, float x, float y) {
  // x and y are in twips. The engine finds the control by its name.
  engine_.ClickSurface(control.Name(), x, y);
  Sync();
}

}  // namespace gridkit::qtwidgets
