// SPDX-License-Identifier: MIT
#pragma once
// gridkit keys' report of the control after a run, the same from either
// toolkit: it is read from the form's models.

#include <string>

#include <nlohmann/json.hpp>

#include "control_catalogue.h"
#include "event_log.h"
#include "gridkit/engine/form/form_engine.h"
#include "run_errors.h"

namespace gridkit::cli {

// What the host's own calls after the keys gave.
struct KeysResults {
  nlohmann::ordered_json properties;  // --get NAME: value
  nlohmann::ordered_json calls;       // --call, in order
};

// Text, SelStart and SelLength of the main box, Value (when the control has
// one), focus, control, constituents, properties, calls, events, errors.
nlohmann::ordered_json KeysReport(const CatalogueEntry& entry, engine::FormEngine& form,
                                  const std::string& siteName, KeysResults results,
                                  const EventLog& log, const RunErrors& errors);

}  // namespace gridkit::cli
