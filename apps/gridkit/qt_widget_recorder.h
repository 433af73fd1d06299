// SPDX-License-Identifier: MIT
#pragma once
// Places a control's Qt widget (gridkit::widgets) with its events recorded
// from its signals, as a Qt program would connect them. The life cycle runs
// inside the widget's constructor, before anything can connect to it: its
// events are recorded from the control, as on the other toolkits.

#include <QObject>
#include <string>

#include "event_recorder.h"
#include "gridkit/widgets/feskadel.h"
#include "gridkit/widgets/gennumber.h"
#include "gridkit/widgets/gorlunde.h"
#include "gridkit/widgets/mcontrol.h"
#include "gridkit/widgets/mirvalo.h"
#include "gridkit/widgets/number.h"

namespace gridkit::cli {

namespace qt_widget_recorder_detail {

template <class Widget, class... Args>
void RecordSignal(Widget& widget, void (Widget::*signal)(Args...), std::string_view name,
                  EventLog& log) {
  QObject::connect(&widget, signal, [name, &log](Args... args) {
    event_recorder_detail::Record(log, name, args...);
  });
}

}  // namespace qt_widget_recorder_detail

template <class Widget>
void RecordSignals(Widget& widget, EventLog& log) {
  Widget::ForEachEventSignal([&widget, &log](std::string_view name, auto signal) {
    qt_widget_recorder_detail::RecordSignal(widget, signal, name, log);
  });
}
// Gorlunde's Change shows the value the host reads inside its handler, as
// the control's recorder does.
template <>
inline void RecordSignals(widgets::Gorlunde& widget, EventLog& log) {
  widgets::Gorlunde::ForEachEventSignal([&widget, &log](std::string_view name, auto signal) {
    if (name != "Change") qt_widget_recorder_detail::RecordSignal(widget, signal, name, log);
  });
  QObject::connect(&widget, &widgets::Gorlunde::Change, [&widget, &log] {
    const host::PropertyValue shown[] = {"Value=" + host::ToText(widget.control().Value())};
    log.Record("Change", shown);
  });
}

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
