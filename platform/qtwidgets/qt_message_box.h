// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>

#include "gridkit/host/message/message_box.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// Message boxes as QMessageBox dialogs, modal over the host's window.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT QtMessageBox : public host::MessageBox {
 public:
  /// parent: the window the box is modal over; none for an application-wide box.
  explicit QtMessageBox(QWidget* parent = nullptr) : parent_(parent) {}

  host::MsgResult Show(const std::string& text, host::MsgButtons buttons, host::MsgIcon icon,
                       const std::string& title) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace gridkit::qtwidgets
