// SPDX-License-Identifier: MIT
#pragma once
// The controls gridkit keys can place on its form, by the name the command
// line gives them. A new control adds one entry.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "event_log.h"
#include "gridkit/engine/form/form_engine.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/user_control.h"
#include "gridkit/platform/qtwidgets/control_host_widget.h"

namespace gridkit::cli {

// How the report shows the control's Value: not at all (it has none), as a
// plain number, or as a variant with its kind.
enum class ValueReport { None, Plain, Typed };

struct CatalogueEntry {
  std::string_view name;      // on the command line: "feskadel"
  std::string_view siteName;  // on the form: "Feskadel1"
  // The text box whose text and caret head the report: the focused one of
  // these, else the first.
  std::array<std::string_view, 2> mainBoxes;
  ValueReport value;
  // Places the control under siteName, from saved when it is not null, at
  // size where given, with every event of the control recorded in log from
  // the life cycle on.
  host::UserControl& (*place)(engine::FormEngine& form, const std::string& siteName,
                              host::PropertyBag* saved, const engine::FormEngine::PlacedSize& size,
                              EventLog& log);
  // The same on a real window: a control widget, child of parent.
  qtwidgets::ControlHostWidget& (*placeWidget)(QWidget* parent, const std::string& siteName,
                                               host::PropertyBag* saved,
                                               const engine::FormEngine::PlacedSize& size,
                                               EventLog& log);
  // The same as the control's Qt widget, recorded from its signals.
  qtwidgets::ControlHostWidget& (*placeQtWidget)(QWidget* parent, const std::string& siteName,
                                                 host::PropertyBag* saved,
                                                 const engine::FormEngine::PlacedSize& size,
                                                 EventLog& log);
};

std::span<const CatalogueEntry> ControlCatalogue();

// Raises apps::UsageError, listing the known names, for a name the catalogue does
// not hold.
const CatalogueEntry& CatalogueEntryNamed(std::string_view name);

}  // namespace gridkit::cli
