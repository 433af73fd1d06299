// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

#include "gridkit/hosting/host_services.h"
#include "gridkit/hosting_export.h"

// The interface every class server plugin implements; its plugin metadata
// lists the identifiers it serves ({"identifiers": [...]}).
#define GRIDKIT_CLASS_SERVER_IID "org.gridkit.ClassServer/1"

namespace gridkit::hosting {

/// A class server makes the classes of one deliverable by identifier and
/// keeps count of the objects it made that are still alive, so that its host
/// knows when it may be unloaded.
class GRIDKIT_HOSTING_EXPORT ClassServer : public QObject {
  Q_OBJECT

 public:
  ~ClassServer() override;

  /// The identifiers the server serves.
  virtual QStringList Identifiers() const = 0;
  /// A new object of the class, or the one object of a global class; nullptr
  /// when this server does not serve the identifier.
  QObject* CreateInstance(const QString& identifier, const std::shared_ptr<HostServices>& services);
  /// How many objects of the server are alive.
  int LiveObjects() const { return static_cast<int>(live_.size()); }

 protected:
  /// A new object of the class, or null for an identifier the server does not serve.
  virtual QObject* NewInstance(const QString& identifier,
                               const std::shared_ptr<HostServices>& services) = 0;

 private:
  QSet<QObject*> live_;
};

}  // namespace gridkit::hosting
