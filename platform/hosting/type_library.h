// SPDX-License-Identifier: MIT
#pragma once

#include <QJsonObject>
#include <QObject>

#include "gridkit/hosting_export.h"

namespace gridkit::hosting {

/// A class's type library, read from its meta-object: its properties (name,
/// type, access), methods (parameters with types, optional flags and
/// defaults, by-reference flags; result type), events (the signals a control
/// raises to its host) and enumerations. The object is asked only for its
/// optional arguments' defaults.
GRIDKIT_HOSTING_EXPORT QJsonObject TypeLibrary(QObject* object);

}  // namespace gridkit::hosting
