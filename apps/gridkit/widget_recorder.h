// SPDX-License-Identifier: MIT
#pragma once
// Places a control on a real window with its events recorded from the life
// cycle on, as PlaceRecorded does on the headless form.

#include <string>

#include "event_recorder.h"
#include "gridkit/platform/qtwidgets/control_widget.h"

namespace gridkit::cli {

template <class Control>
qtwidgets::ControlHostWidget& PlaceRecordedWidget(QWidget* parent, const std::string& siteName,
                                                  host::PropertyBag* saved,
                                                  const engine::FormEngine::PlacedSize& size,
                                                  EventLog& log) {
  const auto record = [&log](Control& control) { RecordEvents(control, log); };
  if (saved) return *new qtwidgets::ControlWidget<Control>(parent, *saved, siteName, record, size);
  return *new qtwidgets::ControlWidget<Control>(parent, siteName, record, size);
}

}  // namespace gridkit::cli
