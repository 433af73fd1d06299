// SPDX-License-Identifier: MIT
#pragma once
// One run of gridkit keys: the control, its settings and saved state, the
// keys to play, the host's calls afterwards, and what to do with the result.
// The same job plays on the headless form and on a real window; both report
// the control's state, its events and the errors alike.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "control_catalogue.h"
#include "event_log.h"
#include "gridkit/engine/form/form_engine.h"
#include "gridkit/host/control/property_bag.h"
#include "key_script.h"
#include "run_errors.h"

namespace gridkit::cli {

// The form's own text box after the control, where Tab goes.
inline constexpr const char* kNextBox = "NextBox";

struct KeysJob {
  const CatalogueEntry* entry = nullptr;
  std::string site;
  std::vector<KeyStep> steps;
  std::optional<host::PropertyBag> saved;
  std::string loadPath;
  bool design = false;
  std::optional<std::string> clipboard;
  engine::FormEngine::PlacedSize size;
  std::vector<std::string> settings;  // NAME=VALUE, in order
  std::vector<std::string> calls;     // NAME[=ARG], in order, after the keys
  std::vector<std::string> gets;      // NAME
  std::optional<std::string> savePath;
  // A picture of the control as it stands at the end (real widgets only).
  std::optional<std::string> pngPath;
  // On a real window: the control's Qt widget (gridkit::widgets) rather
  // than the plain control widget.
  bool qtFace = false;
};

// The control's properties from --set NAME=VALUE, in order, each as a text.
// A set that fails is recorded and the next one runs.
void ApplySettings(engine::FormEngine& form, const KeysJob& job, RunErrors& errors);

// How a toolkit finishes a job once the keys are played: it brings what it
// shows up to date with the models, and saves the control with its place.
struct Finish {
  std::function<void()> settle;
  std::function<host::PropertyBag()> save;
};

// The calls and gets, the save, and the report: text, caret, value, focus,
// the control and its constituents, the properties asked, the calls, the
// events and the errors, in the order of the command's documentation.
nlohmann::ordered_json FinishJob(const KeysJob& job, engine::FormEngine& form, const EventLog& log,
                                 RunErrors& errors, const Finish& finish);

// Plays the job on a headless form.
nlohmann::ordered_json PlayOnHeadlessForm(const KeysJob& job, EventLog& log, RunErrors& errors);

// Plays the job on a real window (offscreen when there is no display): the
// keys reach the widget that has the focus as Qt key events. The widgets
// must show what the control holds; a difference is an error.
nlohmann::ordered_json PlayOnWidgets(const KeysJob& job, EventLog& log, RunErrors& errors);

}  // namespace gridkit::cli
