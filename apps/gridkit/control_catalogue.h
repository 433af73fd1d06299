#pragma once
// The controls gridkit keys can place on its form, by the name the command
// line gives them. A new control adds one entry.

#include <span>
#include <string>
#include <string_view>

#include "event_log.h"
#include "gridkit/host/control/headless_form.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/user_control.h"
#include "gridkit/platform/qtwidgets/control_host_widget.h"

namespace gridkit::cli {

struct CatalogueEntry {
  std::string_view name;      // on the command line: "feskadel"
  std::string_view siteName;  // on the form: "Feskadel1"
  // Places the control under siteName, from saved when it is not null, with
  // every event of the control recorded in log from the life cycle on.
  host::UserControl& (*place)(host::HeadlessForm& form, const std::string& siteName,
                              host::PropertyBag* saved, EventLog& log);
  // The same on a real window: a control widget, child of parent.
  qt::ControlHostWidget& (*placeWidget)(QWidget* parent, const std::string& siteName,
                                        host::PropertyBag* saved, EventLog& log);
};

std::span<const CatalogueEntry> ControlCatalogue();

// Raises UsageError, listing the known names, for a name the catalogue does
// not hold.
const CatalogueEntry& CatalogueEntryNamed(std::string_view name);

}  // namespace gridkit::cli
