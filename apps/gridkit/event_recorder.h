// SPDX-License-Identifier: MIT
#pragma once
// The CLI's one recorder of a control's events: every event of any control
// that lists its events (ForEachEvent) is written to the log with its
// arguments, which go back to the control unchanged.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "event_log.h"
#include "gridkit/engine/form/form_engine.h"
#include "gridkit/entry/gorlunde/gorlunde.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/property_value.h"
#include "gridkit/host/control/user_control.h"

namespace gridkit::cli {

namespace event_recorder_detail {

// The arguments shown in the log: numbers and Booleans; any other (a
// property bag, as the control or its Qt widget passes it) is not shown.
inline void Append(std::vector<host::PropertyValue>& values, int16_t v) {
  values.emplace_back(v);
}
inline void Append(std::vector<host::PropertyValue>& values, bool v) {
  values.emplace_back(v);
}
inline void Append(std::vector<host::PropertyValue>& values, float v) {
  values.emplace_back(v);
}
template <class Other>
void Append(std::vector<host::PropertyValue>&, const Other&) {}

// The event name with its arguments.
template <class... Args>
void Record(EventLog& log, std::string_view name, const Args&... args) {
  std::vector<host::PropertyValue> values;
  (Append(values, args), ...);
  log.Record(name, values);
}

template <class... Args>
void RecordInto(std::function<void(Args...)>& handler, std::string_view name, EventLog& log) {
  handler = [name, &log](Args... args) { Record(log, name, args...); };
}

}  // namespace event_recorder_detail

template <class Control>
void RecordEvents(Control& control, EventLog& log) {
  Control::ForEachEvent(control.events, [&log](std::string_view name, auto& handler) {
    event_recorder_detail::RecordInto(handler, name, log);
  });
}

// Gorlunde's Change shows the value the host reads inside its handler, so
// that the order of value and event can be seen: "Change(Value=12.5)".
template <>
inline void RecordEvents(entry::Gorlunde& control, EventLog& log) {
  entry::Gorlunde::ForEachEvent(control.events, [&log](std::string_view name, auto& handler) {
    event_recorder_detail::RecordInto(handler, name, log);
  });
  control.events.Change = [&control, &log] {
    const host::PropertyValue shown[] = {"Value=" + host::ToText(control.Value())};
    log.Record("Change", shown);
  };
}

// Places the control under siteName, from saved when it is not null, at
// size where given, with its events recorded from the life cycle on.
template <class Control>
host::UserControl& PlaceRecorded(engine::FormEngine& form, const std::string& siteName,
                                 host::PropertyBag* saved,
                                 const engine::FormEngine::PlacedSize& size, EventLog& log) {
  const auto record = [&log](Control& control) { RecordEvents(control, log); };
  if (saved) return form.template PlaceSaved<Control>(siteName, *saved, record, size);
  return form.template PlaceNew<Control>(siteName, record, size);
}

}  // namespace gridkit::cli
