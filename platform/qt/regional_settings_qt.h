// SPDX-License-Identifier: MIT
#pragma once
// Regional settings read from a Qt locale.

#include <string>

#include "gridkit/host/regional/regional_settings.h"
#include "gridkit/platform_qt_export.h"

namespace gridkit::qt {

/// The settings of a locale by name ("en_GB", "en_US", "de_DE" ...); the
/// machine's own when the name is empty. Raises host::Error for a name that
/// names no locale.
GRIDKIT_PLATFORM_QT_EXPORT host::RegionalSettings RegionalSettingsForLocale(
    const std::string& name);

}  // namespace gridkit::qt
