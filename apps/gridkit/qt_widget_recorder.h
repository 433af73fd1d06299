#pragma once
// Places a control's Qt widget (gridkit::widgets) with its events recorded
// from its signals, as a Qt program would connect them. The life cycle runs
// inside the widget's constructor, before anything can connect to it: its
// events are recorded from the control, as on the other toolkits.

#include <QObject>
#include <QVariantMap>
#include <string>
#include <vector>

#include "event_recorder.h"
#include "gridkit/widgets/feskadel.h"
#include "gridkit/widgets/gennumber.h"
#include "gridkit/widgets/gorlunde.h"
#include "gridkit/widgets/mcontrol.h"
#include "gridkit/widgets/mirvalo.h"
#include "gridkit/widgets/number.h"

namespace gridkit::cli {

namespace qt_widget_recorder_detail {

using event_recorder_detail::Append;
// A property bag, a QVariantMap on the Qt face, is not shown.
inline void Append(std::vector<host::PropertyValue>&, const QVariantMap&) {}

template <class Widget, class... Args>
void RecordSignal(Widget& widget, void (Widget::*signal)(Args...), std::string_view name,
                  EventLog& log) {
  QObject::connect(&widget, signal, [name, &log](Args... args) {
    std::vector<host::PropertyValue> values;
    (Append(values, args), ...);
    log.Record(name, values);
  });
}

}  // namespace qt_widget_recorder_detail

#define GRIDKIT_RECORD_SIGNAL(Name, ...) \
  qt_widget_recorder_detail::RecordSignal(widget, &Widget::Name, #Name, log);

template <class Widget>
void RecordSignals(Widget& widget, EventLog& log);
template <>
inline void RecordSignals(widgets::Feskadel& widget, EventLog& log) {
  using Widget = widgets::Feskadel;
  GRIDKIT_FESKADEL_EVENTS(GRIDKIT_RECORD_SIGNAL)
}
template <>
inline void RecordSignals(widgets::Number& widget, EventLog& log) {
  using Widget = widgets::Number;
  GRIDKIT_NUMBER_EVENTS(GRIDKIT_RECORD_SIGNAL)
}
template <>
inline void RecordSignals(widgets::mcontrol& widget, EventLog& log) {
  using Widget = widgets::mcontrol;
  GRIDKIT_MCONTROL_EVENTS(GRIDKIT_RECORD_SIGNAL)
}
template <>
inline void RecordSignals(widgets::GenNumber& widget, EventLog& log) {
  using Widget = widgets::GenNumber;
  GRIDKIT_GENNUMBER_EVENTS(GRIDKIT_RECORD_SIGNAL)
}
template <>
inline void RecordSignals(widgets::Mirvalo&, EventLog&) {}
// Gorlunde's Change shows the value the host reads inside its handler, as
// the control's recorder does.
template <>
inline void RecordSignals(widgets::Gorlunde& widget, EventLog& log) {
  using Widget = widgets::Gorlunde;
  GRIDKIT_GORLUNDE_EVENTS(GRIDKIT_RECORD_SIGNAL)
  QObject::disconnect(&widget, &Widget::Change, nullptr, nullptr);
  QObject::connect(&widget, &Widget::Change, [&widget, &log] {
    const host::PropertyValue shown[] = {"Value=" + host::ToText(widget.control().Value())};
    log.Record("Change", shown);
  });
}

#undef GRIDKIT_RECORD_SIGNAL

template <class Widget>
qtwidgets::ControlHostWidget& PlaceRecordedQtWidget(QWidget* parent, const std::string& siteName,
                                                    host::PropertyBag* saved,
                                                    const engine::FormEngine::PlacedSize& size,
                                                    EventLog& log) {
  using Control = typename Widget::Hosted;
  auto* widget =
      new Widget(parent, widgets::Placement{.name = siteName, .saved = saved, .size = size},
                 [&log](Control& control) { RecordEvents(control, log); });
  RecordSignals(*widget, log);
  return *widget;
}

}  // namespace gridkit::cli
