// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QVariantMap>
#include <string>

#include "gridkit/engine/form/form_engine.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/error.h"
#include "gridkit/platform/qtwidgets/control_host_widget.h"
#include "gridkit/platform/qtwidgets/qt_form.h"
#include "gridkit/widgets_export.h"

namespace gridkit::widgets {

/// How a widget is placed on its window's form: under a name (empty:
/// "Control1", "Control2", ...), new or from saved properties, at a size in
/// twips where given, and whether the form is being designed (then the
/// control's Ambient.UserMode is false).
struct Placement {
  /// The control's name on the form; empty: "Control1", "Control2", ...
  std::string name{};
  /// Saved properties to place the control from; null for a new instance.
  host::PropertyBag* saved = nullptr;
  /// A size given before the life cycle, in twips.
  engine::FormEngine::PlacedSize size{};
  /// Whether the form is being designed (the control's UserMode is false).
  bool designing = false;
};

/// What the control widgets share on their Qt face: the saved property bag
/// as a QVariantMap both ways, design mode, and errors as a signal.
class GRIDKIT_WIDGETS_EXPORT ControlWidgetBase : public qtwidgets::ControlHostWidget {
  Q_OBJECT

 public:
  /// The control's saved state: its WriteProperties into an empty bag.
  Q_INVOKABLE QVariantMap saveProperties();
  /// Its ReadProperties from these values. Values that no property takes
  /// raise errorRaised with "Type mismatch" (13).
  Q_INVOKABLE void loadProperties(const QVariantMap& properties);
  /// False while the form is being designed (the widget was made by Qt
  /// Designer's form editor).
  bool userMode() const;

 signals:
  /// An error the control raised in a call from Qt: a property set, a
  /// method, a load. Qt's calls carry no exceptions, so it is told here;
  /// the call stops where the control raised it, as the control's own
  /// error handling would leave it.
  void errorRaised(int Number, const QString& Description);

 protected:
  /// A widget on parent placed as placement says.
  ControlWidgetBase(QWidget* parent, const Placement& placement);

  /// Runs a call of the host's into the control, as the form runs one (keys
  /// that SendKeys queued follow), and shows the result; false when the
  /// control raised an error, which errorRaised told.
  template <class Action>
  bool hostCall(Action&& action) {
    qtwidgets::QtForm* form = Form();
    if (!form) return false;
    try {
      form->Engine().HostCall(std::forward<Action>(action));
    } catch (const host::Error& error) {
      Follow();
      emit errorRaised(error.Number(), QString::fromStdString(error.Description()));
      return false;
    }
    Follow();
    return true;
  }

  void Followed() override { noticeChanges(); }
  /// Raises Qt's notifications (valueChanged, textChanged, ...) for what
  /// changed since the last call.
  virtual void noticeChanges() {}

 public:
  /// Whether now differs from last, which takes it.
  template <class T>
  static bool changed(T& last, const T& now) {
    if (last == now) return false;
    last = now;
    return true;
  }
};

}  // namespace gridkit::widgets
