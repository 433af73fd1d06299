// SPDX-License-Identifier: MIT
#pragma once

#include "gridkit/host/control/clipboard.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// The desktop's clipboard, for the text boxes of a real form.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT QtClipboard : public host::Clipboard {
 public:
  std::string GetText() const override;
  void SetText(const std::string& text) override;
};

}  // namespace gridkit::qtwidgets
