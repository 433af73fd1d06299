// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaMethod>
#include <functional>
#include <type_traits>

#include "gridkit/widgets/control_widget_base.h"
#include "gridkit/widgets/qt_property_value.h"

namespace gridkit::widgets {

/// A control widget whose Qt properties, signals and slots are the control's
/// own: each Qt property reads and writes the control's property table by
/// id, and each event of the control is raised as the signal of its name.
/// The widget classes (Feskadel, ... Mirvalo) declare their Qt face with the
/// macros below, one line a property.
template <class ControlType>
class PropertyWidget : public ControlWidgetBase {
 public:
  /// The control the widget holds.
  using Hosted = ControlType;
  /// The control's property ids.
  using Property = typename Hosted::Property;

  /// The control itself, with the interface the host's code would call.
  Hosted& control() const { return *typed_; }

 protected:
  /// beforeLifeCycle sees the control before its life cycle's first event.
  PropertyWidget(QWidget* parent, const Placement& placement,
                 const std::function<void(Hosted&)>& beforeLifeCycle)
      : ControlWidgetBase(parent, placement),
        typed_(&Place<Hosted>(placement.saved, beforeLifeCycle, placement.size)) {}
  ~PropertyWidget() override {
    // The control outlives the signals' object while the form removes it.
    if (Form()) typed_->events = typename Hosted::Events{};
  }

  /// A get that the control refuses reads as Q's empty value, and is told
  /// as errorRaised too.
  template <class Q>
  Q readProperty(Property id) const {
    if (!Form()) return Q{};
    try {
      return QtProperty<Q>::From(Hosted::Properties()[id].get(*typed_), *this);
    } catch (const host::Error& error) {
      emit const_cast<PropertyWidget*>(this)->errorRaised(
          error.Number(), QString::fromStdString(error.Description()));
      return Q{};
    }
  }
  /// Sets a property of the control from its Qt value; an error is told by errorRaised and changes
  /// nothing.
  template <class Q>
  void writeProperty(Property id, const Q& value) {
    hostCall([&] { Hosted::Properties()[id].set(*typed_, QtProperty<Q>::To(value)); });
  }

  /// The control raises event as the widget's signal: synchronously, so a
  /// slot connected directly changes a by-reference argument for the
  /// control. A property bag travels as a QVariantMap, written back when a
  /// slot changed it.
  template <class Self, class... Args, class... SignalArgs>
  void relayEvent(std::function<void(Args...)>& event, void (Self::*signal)(SignalArgs...)) {
    Self* self = static_cast<Self*>(this);
    if constexpr (std::is_same_v<void(Args...), void(host::PropertyBag&)>) {
      event = [self, signal](host::PropertyBag& bag) {
        if (!self->isSignalConnected(QMetaMethod::fromSignal(signal))) return;
        QVariantMap map = QVariantMapOf(bag);
        const QVariantMap given = map;
        (self->*signal)(map);
        if (map != given) bag = PropertyBagOf(map);
      };
    } else {
      event = [self, signal](Args... args) { (self->*signal)(args...); };
    }
  }

 private:
  Hosted* typed_ = nullptr;
};

}  // namespace gridkit::widgets

// A Qt property that reads and writes the control's property of the same
// name; Setter is the name uic calls ("set" and the name with its first
// letter capitalised). The rest goes to Q_PROPERTY (DESIGNABLE, NOTIFY).
#define GRIDKIT_WIDGET_PROPERTY(Type, Name, Setter, ...)   \
  Q_PROPERTY(Type Name READ Name WRITE Setter __VA_ARGS__) \
 public:                                                   \
  Type Name() const {                                      \
    return readProperty<Type>(Property::Name);             \
  }                                                        \
  Q_SLOT void Setter(const Type& value) {                  \
    writeProperty<Type>(Property::Name, value);            \
  }

// A property the host reads only: no form designer sets it.
#define GRIDKIT_WIDGET_READ_ONLY_PROPERTY(Type, Name, ...)     \
  Q_PROPERTY(Type Name READ Name DESIGNABLE false __VA_ARGS__) \
 public:                                                       \
  Type Name() const {                                          \
    return readProperty<Type>(Property::Name);                 \
  }

// A colour property: as a QColor (a system colour shows as the palette has
// it), and as the raw OLE_COLOR, OleName, which keeps a system colour.
#define GRIDKIT_WIDGET_COLOR_PROPERTY(Name)                                     \
  GRIDKIT_WIDGET_PROPERTY(QColor, Name, set##Name)                              \
  Q_PROPERTY(uint Ole##Name READ Ole##Name WRITE setOle##Name DESIGNABLE false) \
 public:                                                                        \
  uint Ole##Name() const {                                                      \
    return readProperty<uint>(Property::Name);                                  \
  }                                                                             \
  Q_SLOT void setOle##Name(const uint& value) {                                 \
    writeProperty<uint>(Property::Name, value);                                 \
  }

// A widget's constructors, and its signals walked by name, from its
// control's event list LIST (X(Name, Signature)): new on parent, or placed
// as placement says with beforeLifeCycle seeing the control first. Each
// event of the control is raised as the signal of its name; visit(name,
// signal) sees each such signal in the list's order.
#define GRIDKIT_WIDGET_RELAY(Name, ...) relayEvent(control().events.Name, &Self::Name);
#define GRIDKIT_WIDGET_SIGNAL_VISIT(Name, ...) visit(#Name, &Self::Name);
#define GRIDKIT_WIDGET_CONSTRUCTORS(Class, LIST)                                                \
 public:                                                                                        \
  using Self = Class;                                                                           \
  explicit Class(QWidget* parent = nullptr) : Class(parent, ::gridkit::widgets::Placement{}) {} \
  Class(QWidget* parent, const ::gridkit::widgets::Placement& placement,                        \
        const std::function<void(Hosted&)>& beforeLifeCycle = {})                               \
      : PropertyWidget(parent, placement, beforeLifeCycle) {                                    \
    LIST(GRIDKIT_WIDGET_RELAY)                                                                  \
    noticeChanges();                                                                            \
  }                                                                                             \
  template <class Visitor>                                                                      \
  static void ForEachEventSignal([[maybe_unused]] Visitor&& visit) {                            \
    LIST(GRIDKIT_WIDGET_SIGNAL_VISIT)                                                           \
  }

// A control without events.
#define GRIDKIT_WIDGET_NO_EVENTS(X)

// The signals of the text box's key and mouse events, which the entry
// controls pass on with the box's arguments; in a widget's signals section.
#define GRIDKIT_WIDGET_KEY_SIGNALS            \
  void KeyDown(short& KeyCode, short& Shift); \
  void KeyPress(short& KeyAscii);             \
  void KeyUp(short& KeyCode, short& Shift);
#define GRIDKIT_WIDGET_MOUSE_SIGNALS                               \
  void MouseDown(short& Button, short& Shift, float& X, float& Y); \
  void MouseMove(short& Button, short& Shift, float& X, float& Y); \
  void MouseUp(short& Button, short& Shift, float& X, float& Y);

namespace gridkit::widgets {

/// What a decimal box (Feskadel, Gorlunde) told last, and the telling of
/// its changes: the value, the text, the selection.
struct DecimalBoxTold {
  /// The value told.
  double value = 0;
  /// The text told.
  QString text;
  ///@{
  /// The selection told.
  int selStart = 0;
  int selLength = 0;
  ///@}
};
template <class Widget>
void TellDecimalBoxChanges(Widget& widget, DecimalBoxTold& told) {
  if (ControlWidgetBase::changed(told.value, widget.Value())) emit widget.valueChanged(told.value);
  if (ControlWidgetBase::changed(told.text, widget.Text())) emit widget.textChanged(told.text);
  const bool start = ControlWidgetBase::changed(told.selStart, widget.SelStart());
  if (ControlWidgetBase::changed(told.selLength, widget.SelLength()) || start) {
    emit widget.selectionChanged();
  }
}

}  // namespace gridkit::widgets
