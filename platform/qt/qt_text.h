// SPDX-License-Identifier: MIT
#pragma once
// Text between the kit (UTF-8 std::string) and Qt (QString).

#include <QString>
#include <string>

#include "gridkit/platform_qt_export.h"

namespace gridkit::qt {

inline QString ToQString(const std::string& text) {
  return QString::fromStdString(text);
}
GRIDKIT_PLATFORM_QT_EXPORT std::string FromQString(const QString& text);

}  // namespace gridkit::qt
