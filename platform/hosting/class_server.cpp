// SPDX-License-Identifier: MIT
#include "gridkit/hosting/class_server.h"

namespace gridkit::hosting {

ClassServer::~ClassServer() = default;

QObject* ClassServer::CreateInstance(const QString& identifier,
                                     const std::shared_ptr<HostServices>& services) {
  QObject* object = NewInstance(identifier, services);
  if (object && !live_.contains(object)) {
    live_.insert(object);
    // The server is the connection's context: should it go first (at the
    // application's end), the count goes with it.
    connect(object, &QObject::destroyed, this, [this, object] { live_.remove(object); });
  }
  return object;
}

}  // namespace gridkit::hosting
