#include "gridkit/platform/qtwidgets/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "gridkit/platform/qtwidgets/qt_conversions.h"

namespace gridkit::qt {

std::string QtClipboard::GetText() const {
  return FromQString(QGuiApplication::clipboard()->text());
}

void QtClipboard::SetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
}

}  // namespace gridkit::qt
