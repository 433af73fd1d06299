// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>

#include "gridkit/host/printer/host_form.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// The host's form as the report printer measures it: text widths in the
/// widget's own font, in twips.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT WidgetHostForm : public host::HostForm {
 public:
  /// The host form measured in form's font.
  explicit WidgetHostForm(QWidget* form) : form_(form) {}
  double TextWidth(std::string_view text) const override;

 private:
  QPointer<QWidget> form_;
};

}  // namespace gridkit::qtwidgets
