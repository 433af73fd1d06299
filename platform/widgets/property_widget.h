#pragma once
// A control widget whose Qt properties, signals and slots are the control's
// own: each Qt property reads and writes the control's property table by
// id, and each event of the control is raised as the signal of its name.
// The widget classes (Feskadel, ... Mirvalo) declare their Qt face with the
// macros below, one line a property.

#include <QMetaMethod>
#include <functional>
#include <type_traits>

#include "gridkit/widgets/control_widget_base.h"
#include "gridkit/widgets/qt_property_value.h"

namespace gridkit::widgets {

template <class ControlType>
class PropertyWidget : public ControlWidgetBase {
 public:
  using Hosted = ControlType;
  using Property = typename Hosted::Property;

  // The control itself, with the interface the host's code would call.
  Hosted& control() const { return *typed_; }

 protected:
  // beforeLifeCycle sees the control before its life cycle's first event.
  PropertyWidget(QWidget* parent, const Placement& placement,
                 const std::function<void(Hosted&)>& beforeLifeCycle)
      : ControlWidgetBase(parent, placement) {
    engine::FormEngine& engine = Form()->Engine();
    typed_ = placement.saved
                 ? &engine.template PlaceSaved<Hosted>(Name(), *placement.saved, beforeLifeCycle,
                                                       placement.size)
                 : &engine.template PlaceNew<Hosted>(Name(), beforeLifeCycle, placement.size);
    Placed();
  }
  ~PropertyWidget() override {
    // The control outlives the signals' object while the form removes it.
    if (Form()) typed_->events = typename Hosted::Events{};
  }

  template <class Q>
  Q readProperty(Property id) const {
    if (!Form()) return Q{};
    return QtProperty<Q>::From(Hosted::Properties()[id].get(*typed_), *this);
  }
  template <class Q>
  void writeProperty(Property id, const Q& value) {
    hostCall([&] { Hosted::Properties()[id].set(*typed_, QtProperty<Q>::To(value)); });
  }

  // The control raises event as the widget's signal: synchronously, so a
  // slot connected directly changes a by-reference argument for the
  // control. A property bag travels as a QVariantMap, written back when a
  // slot changed it.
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

// The control's events raised as the signals of their names: LIST is the
// control's event list.
#define GRIDKIT_WIDGET_RELAY(Name, ...) \
  relayEvent(control().events.Name, &std::remove_pointer_t<decltype(this)>::Name);
