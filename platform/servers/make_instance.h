// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QObject>
#include <QWidget>
#include <memory>
#include <type_traits>

#include "gridkit/host/error.h"
#include "gridkit/hosting/host_services.h"

namespace gridkit::servers {

// How a server makes an object of a class: a global class gives its one
// instance, a class face is made with the host's services, a control's
// widget needs only the application.
template <class Class>
QObject* MakeInstance(const std::shared_ptr<hosting::HostServices>& services) {
  if constexpr (std::is_base_of_v<QWidget, Class>) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
      throw host::Error(host::err::kCannotCreateObject,
                        host::StandardErrorText(host::err::kCannotCreateObject) +
                            ": a control needs a QApplication");
    }
  }
  if constexpr (requires { Class::ProcessInstance(services); }) {
    return Class::ProcessInstance(services);
  } else if constexpr (std::is_constructible_v<Class, std::shared_ptr<hosting::HostServices>>) {
    return new Class(services);
  } else {
    return new Class();
  }
}

}  // namespace gridkit::servers
