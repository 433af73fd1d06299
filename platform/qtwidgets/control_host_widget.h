// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "gridkit/engine/form/form_site.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/user_control.h"
#include "gridkit/platform/qtwidgets/qt_form.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

class BoxView;
class LabelView;
class ShapeView;

/// The widget a control stands on in a real window: its surface. It holds
/// the views of the control's text boxes, labels and shapes, takes the focus
/// itself for a control without text boxes, and sizes itself from the
/// surface's Width and Height (and the surface from it when the host's
/// layout resizes it). ControlWidget<Control> places a control on one.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT ControlHostWidget : public QWidget {
 public:
  ~ControlHostWidget() override;

  /// The control's name on the form.
  const std::string& Name() const { return name_; }
  /// The control's site on the form.
  engine::FormSite& Site() const { return *site_; }
  /// The control.
  host::UserControl& Control() const { return *control_; }
  /// Null once the form is gone.
  QtForm* Form() const { return form_; }

  /// The control's saved properties, with its place on the window.
  host::PropertyBag Save();

  /// The control's designed size in pixels.
  QSize sizeHint() const override { return designed_; }

  /// Shows the surface and the constituents as their models are.
  void Follow();
  /// The view of one of the control's boxes; null for none.
  BoxView* ViewOf(const engine::FormTextBox& box) const;
  /// Moves the focus along the window's focus chain, as Tab does.
  void FocusAlongChain(bool backwards) { focusNextPrevChild(!backwards); }
  /// The person clicks into the control: its first box that takes the focus,
  /// else its surface.
  void TakeFocus();
  /// The Extender's Left and Top follow where the widget stands.
  void KeepPlace();
  /// The form has gone: the widget lets go of it.
  void FormGone();

 protected:
  /// name: the control's name on the form; empty: "Control1", "Control2", ...
  ControlHostWidget(QWidget* parent, std::string name);
  /// Places a Control under the widget's name, new or from saved when it
  /// is not null, at size where given, beforeLifeCycle seeing it before its
  /// life cycle's first event; then makes its views.
  template <class Control>
  Control& Place(host::PropertyBag* saved, const std::function<void(Control&)>& beforeLifeCycle,
                 const engine::FormEngine::PlacedSize& size) {
    engine::FormEngine& engine = form_->Engine();
    Control& control =
        saved ? engine.template PlaceSaved<Control>(name_, *saved, beforeLifeCycle, size)
              : engine.template PlaceNew<Control>(name_, beforeLifeCycle, size);
    Placed();
    return control;
  }
  /// Once the control is placed: its views are made.
  void Placed();
  /// After each Follow, once the widgets show the models: a Qt face tells
  /// of what changed here.
  virtual void Followed() {}

  ///@{
  /// Qt's event handlers: focus, clicks and resizing reach the control.
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  ///@}

 private:
  /// A size the host's layout gave: the surface takes it.
  void TakeLayoutSize(const QSize& size);

  QPointer<QtForm> form_;
  std::string name_;
  engine::FormSite* site_ = nullptr;
  host::UserControl* control_ = nullptr;
  std::vector<BoxView*> boxes_;
  std::vector<LabelView*> labels_;
  std::vector<ShapeView*> shapes_;
  /// The models' notices of change, which bring the widgets up to date.
  std::vector<host::ChangeNotice::Subscription> watching_;
  QSize designed_;
  bool following_ = false;
};

}  // namespace gridkit::qtwidgets
