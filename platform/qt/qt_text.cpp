// SPDX-License-Identifier: MIT
#include "gridkit/platform/qt/qt_text.h"

namespace gridkit::qt {

std::string FromQString(const QString& text) {
  // Most texts of a grid or a database are ASCII: they are copied without
  // the round trip through a UTF-8 byte array.
  std::string ascii(static_cast<size_t>(text.size()), '\0');
  const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (units[i] >= 0x80) return text.toStdString();
    ascii[static_cast<size_t>(i)] = static_cast<char>(units[i]);
  }
  return ascii;
}

}  // namespace gridkit::qt
