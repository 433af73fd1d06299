#pragma once
// Feskadel on the form of gridkit keys, with all its events recorded.

#include <string>

#include "event_log.h"
#include "gridkit/host/control/headless_form.h"
#include "gridkit/host/control/property_bag.h"
#include "gridkit/host/control/user_control.h"

namespace gridkit::cli {

host::UserControl& PlaceFeskadel(host::HeadlessForm& form, const std::string& siteName,
                                 host::PropertyBag* saved, EventLog& log);

}  // namespace gridkit::cli
