// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/widget_host_form.h"

#include <QFontMetricsF>

#include "gridkit/host/error.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"

namespace gridkit::qtwidgets {

// Text is measured in pixels in the form's font, then turned into twips at 1440 per inch: 96
// pixels at 96 dpi give 1440 twips. A dpi of zero or less falls back to 96.
double WidgetHostForm::TextWidth(std::string_view text) const {
  if (!form_) throw host::Error::Standard(host::err::kObjectNotSet);
  const QFontMetricsF metrics(form_->font(), form_);
  const double pixels = metrics.horizontalAdvance(
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  return pixels * 1440.0 / (form_->logicalDpiX() > 0 ? form_->logicalDpiX() : 96);
}

}  // namespace gridkit::qtwidgets
