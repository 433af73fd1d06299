// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "gridkit/host/message/step_trap.h"
#include "gridkit/hosting/host_services.h"
#include "gridkit/hosting_export.h"

namespace gridkit::hosting {

/// What every class's Qt face shares: the services it was made with, the
/// error it raises told as a signal (Qt's property and meta-call machinery
/// carries no exception; CallByName turns the signal back into one), and the
/// defaults of its methods' optional arguments.
class GRIDKIT_HOSTING_EXPORT ClassFace : public QObject {
  Q_OBJECT

 public:
  /// A face made with the host's services.
  explicit ClassFace(std::shared_ptr<HostServices> services, QObject* parent = nullptr);

  /// The services the face was made with.
  const HostServices& Services() const { return *services_; }
  /// The optional arguments of a method, by name, with their defaults.
  virtual QVariantMap OptionalArguments(const QByteArray& method) const;

 signals:
  /// The component raised an error; the calls by name turn it into a host::Error.
  void errorRaised(int Number, const QString& Description);

 protected:
  /// Runs a call of the component; an error it raises is told by errorRaised
  /// and the call gives the empty result.
  template <class Call>
  auto Guard(Call&& call) -> decltype(call()) {
    try {
      return call();
    } catch (...) {
      Raise(std::current_exception());
    }
    if constexpr (!std::is_void_v<decltype(call())>) return {};
  }
  /// Tells the error of an exception as errorRaised.
  void Raise(std::exception_ptr error);
  /// Tells an error as errorRaised.
  void Raise(int number, const QString& description) { emit errorRaised(number, description); }
  /// A component's reported failures as a script reads them: a list of maps
  /// with "number", "description" and "step".
  static QVariantList ErrorList(const std::vector<host::ReportedError>& errors);

 private:
  std::shared_ptr<HostServices> services_;
};

}  // namespace gridkit::hosting
