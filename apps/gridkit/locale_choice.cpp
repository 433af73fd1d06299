// SPDX-License-Identifier: MIT
#include "locale_choice.h"

#include "gridkit/apps/common/app_errors.h"
#include "gridkit/host/error.h"
#include "gridkit/platform/qt/regional_settings_qt.h"

namespace gridkit::cli {

// Any host::Error from the Qt lookup becomes a UsageError, so an unknown --locale prints the usage
// text; the lookup's own description is dropped.
host::RegionalSettings RegionalSettingsNamed(const std::string& name) {
  try {
    return qt::RegionalSettingsForLocale(name);
  } catch (const host::Error&) {
    throw apps::UsageError("unknown locale '" + name +
                           "' (use a name such as en_GB, en_US or de_DE)");
  }
}

}  // namespace gridkit::cli
