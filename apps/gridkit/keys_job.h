#pragma once
// One run of gridkit keys: the control, its settings and saved state, the
// keys to play, and what to do with the result. The same job plays on the
// headless form and on a real window; both report the control's state and
// its events alike.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "control_catalogue.h"
#include "event_log.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/user_control.h"
#include "gridkit/host/message/message_box.h"
#include "key_script.h"

namespace gridkit::cli {

// Where Tab goes from the control under test.
inline constexpr const char* kNextBox = "Text1";

struct KeysJob {
  const CatalogueEntry* entry = nullptr;
  std::string site;
  std::vector<KeyStep> steps;
  std::optional<host::PropertyBag> saved;
  std::string loadPath;
  bool design = false;
  std::optional<std::string> clipboard;
  std::vector<std::string> settings;
  std::optional<std::string> savePath;
};

// The control's properties from --set NAME=VALUE, in order.
void ApplySettings(host::UserControl& control, const std::vector<std::string>& settings);

// Writes the saved properties beside the old file and renames them onto it.
void SaveBagFile(const host::PropertyBag& bag, const std::string& path);

// Text, caret, value and events, in the order of the command's documentation.
nlohmann::ordered_json KeysReport(const host::UserControl& control, const EventLog& log);

// Plays the job on a headless form; the report of the control afterwards.
nlohmann::ordered_json PlayOnHeadlessForm(const KeysJob& job, EventLog& log,
                                          host::MessageBox& messages);

// Plays the job on a real window (offscreen when there is no display): the
// keys reach the widget that has the focus as Qt key events. The widgets
// must show what the control holds; a difference is an error.
nlohmann::ordered_json PlayOnWidgets(const KeysJob& job, EventLog& log, host::MessageBox& messages);

}  // namespace gridkit::cli
