// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "gridkit/platform/qtwidgets/qt_conversions.h"

namespace gridkit::qtwidgets {

// Text passes through the application's clipboard, converted between Qt's UTF-16 QString and the
// kit's UTF-8 string in both directions.
std::string QtClipboard::GetText() const {
  return qt::FromQString(QGuiApplication::clipboard()->text());
}

void QtClipboard::SetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(qt::ToQString(text));
}

}  // namespace gridkit::qtwidgets
