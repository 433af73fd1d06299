#include "control_catalogue.h"

#include "cli_errors.h"
#include "event_recorder.h"
#include "gridkit/entry/feskadel/feskadel.h"
#include "widget_recorder.h"

namespace gridkit::cli {

std::span<const CatalogueEntry> ControlCatalogue() {
  static constexpr CatalogueEntry kEntries[] = {
      {"feskadel", "Feskadel1", &PlaceRecorded<entry::Feskadel>,
       &PlaceRecordedWidget<entry::Feskadel>},
  };
  return kEntries;
}

const CatalogueEntry& CatalogueEntryNamed(std::string_view name) {
  std::string known;
  for (const CatalogueEntry& entry : ControlCatalogue()) {
    if (entry.name == name) return entry;
    known += known.empty() ? "" : ", ";
    known += entry.name;
  }
  throw UsageError("unknown control '" + std::string(name) + "' (known controls: " + known + ")");
}

}  // namespace gridkit::cli
