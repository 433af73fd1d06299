// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include "gridkit/hosting/class_face.h"

namespace gridkit::servers {

// Kestrova.Class1: the lookup, a global class. The process has one
// instance, owned by the application; every CreateObject returns it.
class Class1 : public hosting::ClassFace {
  Q_OBJECT

 public:
  static QObject* ProcessInstance(const std::shared_ptr<hosting::HostServices>& services);

  Q_INVOKABLE QString genviewfill(QObject* vrst, short Retfldno, const QString& frmcap,
                                  int Gridwidth, int Gridleft, int Retfldno2, int Retfldno3,
                                  int Setwidcol1, int Sizwidcol1, int Setwidcol2, int Sizwidcol2,
                                  int Settextno1, int Settextno2, const QString& Msgreq);

  QVariantMap OptionalArguments(const QByteArray& method) const override;

 private:
  explicit Class1(std::shared_ptr<hosting::HostServices> services);
};

}  // namespace gridkit::servers
