// SPDX-License-Identifier: MIT
#include "control_catalogue.h"

#include "event_recorder.h"
#include "gridkit/apps/common/app_errors.h"
#include "gridkit/entry/feskadel/feskadel.h"
#include "gridkit/entry/gennumber/gennumber.h"
#include "gridkit/entry/gorlunde/gorlunde.h"
#include "gridkit/entry/mcontrol/mcontrol.h"
#include "gridkit/entry/number/number.h"
#include "gridkit/progress/mirvalo.h"
#include "qt_widget_recorder.h"
#include "widget_recorder.h"

namespace gridkit::cli {

// Returns a view of a function-local static array, so the span stays valid for the rest of the
// program. The entry order sets the order of names in CatalogueEntryNamed's error.
std::span<const CatalogueEntry> ControlCatalogue() {
  // Each entry ties a command-line name and a form site name to one control type, placed three
  // ways: on the form engine, as a host widget and as its Qt widget. mirvalo lists no main boxes,
  // mcontrol reports no Value and number reports a typed one.
  static constexpr CatalogueEntry kEntries[] = {
      {"feskadel",
       "Feskadel1",
       {"TxtNumber"},
       ValueReport::Plain,
       &PlaceRecorded<entry::Feskadel>,
       &PlaceRecordedWidget<entry::Feskadel>,
       &PlaceRecordedQtWidget<widgets::Feskadel>},
      {"number",
       "Number1",
       {"NumText"},
       ValueReport::Typed,
       &PlaceRecorded<entry::Number>,
       &PlaceRecordedWidget<entry::Number>,
       &PlaceRecordedQtWidget<widgets::Number>},
      {"mcontrol",
       "mcontrol1",
       {"Text1"},
       ValueReport::None,
       &PlaceRecorded<entry::mcontrol>,
       &PlaceRecordedWidget<entry::mcontrol>,
       &PlaceRecordedQtWidget<widgets::mcontrol>},
      {"gorlunde",
       "Gorlunde1",
       {"TxtNumber"},
       ValueReport::Plain,
       &PlaceRecorded<entry::Gorlunde>,
       &PlaceRecordedWidget<entry::Gorlunde>,
       &PlaceRecordedQtWidget<widgets::Gorlunde>},
      {"gennumber",
       "GenNumber1",
       {"txtInt", "txtDec"},
       ValueReport::Plain,
       &PlaceRecorded<entry::GenNumber>,
       &PlaceRecordedWidget<entry::GenNumber>,
       &PlaceRecordedQtWidget<widgets::GenNumber>},
      {"mirvalo",
       "Mirvalo1",
       {},
       ValueReport::Plain,
       &PlaceRecorded<progress::Mirvalo>,
       &PlaceRecordedWidget<progress::Mirvalo>,
       &PlaceRecordedQtWidget<widgets::Mirvalo>},
  };
  return kEntries;
}

// A linear, case-sensitive exact match; the returned reference points into the static array.
const CatalogueEntry& CatalogueEntryNamed(std::string_view name) {
  std::string known;
  for (const CatalogueEntry& entry : ControlCatalogue()) {
    if (entry.name == name) return entry;
    // The list is built during the scan, so on failure it holds every name: "feskadel, number,
    // mcontrol, gorlunde, gennumber, mirvalo".
    known += known.empty() ? "" : ", ";
    known += entry.name;
  }
  throw apps::UsageError("unknown control '" + std::string(name) + "' (known controls: " + known +
                         ")");
}

}  // namespace gridkit::cli
