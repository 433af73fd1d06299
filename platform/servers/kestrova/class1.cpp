// SPDX-License-Identifier: MIT
#include "class1.h"

#include <QCoreApplication>
#include <QPointer>

#include "gridkit/host/error.h"
#include "gridkit/hosting/lent_object.h"
#include "gridkit/lookup/class1.h"

namespace gridkit::servers {

// The instance is parented to the application object, which thereby owns it.
Class1::Class1(std::shared_ptr<hosting::HostServices> services)
    : ClassFace(std::move(services), QCoreApplication::instance()) {}

// The QPointer goes null when the object is deleted, which is how a deletion is noticed; while the
// instance lives, the services passed on later calls are not used.
QObject* Class1::ProcessInstance(const std::shared_ptr<hosting::HostServices>& services) {
  // Should the host delete it, the next call makes the process's instance
  // anew.
  static QPointer<Class1> instance;
  if (!instance) instance = new Class1(services);
  return instance;
}

// The record set is lent for this call only and must be present, or kObjectNotSet is raised. Each
// argument is copied into the lookup options under the same name, with QStrings converted to
// std::string. UseToolkit is a static call, so the host's toolkit is set anew before every lookup.
QString Class1::genviewfill(QObject* vrst, short Retfldno, const QString& frmcap, int Gridwidth,
                            int Gridleft, int Retfldno2, int Retfldno3, int Setwidcol1,
                            int Sizwidcol1, int Setwidcol2, int Sizwidcol2, int Settextno1,
                            int Settextno2, const QString& Msgreq) {
  return Guard([&] {
    hosting::LentObject<host::RecordSet> records;
    hosting::LendRecordSet(records, vrst);
    if (!records.Get()) throw host::Error::Standard(host::err::kObjectNotSet);
    lookup::GenViewFillOptions options;
    options.Retfldno = Retfldno;
    options.frmcap = frmcap.toStdString();
    options.Gridwidth = Gridwidth;
    options.Gridleft = Gridleft;
    options.Retfldno2 = Retfldno2;
    options.Retfldno3 = Retfldno3;
    options.Setwidcol1 = Setwidcol1;
    options.Sizwidcol1 = Sizwidcol1;
    options.Setwidcol2 = Setwidcol2;
    options.Sizwidcol2 = Sizwidcol2;
    options.Settextno1 = Settextno1;
    options.Settextno2 = Settextno2;
    options.Msgreq = Msgreq.toStdString();
    lookup::Class1::UseToolkit(*Services().toolkit);
    return QString::fromStdString(lookup::Class1::genviewfill(*records.Get(), options));
  });
}

// The defaults are the lookup options' own.
QVariantMap Class1::OptionalArguments(const QByteArray&) const {
  // Every value comes from a default-constructed options object, and the method name is not looked
  // at because genviewfill is the only method; the keys match genviewfill's parameter names.
  const lookup::GenViewFillOptions d;
  return {{"Retfldno", d.Retfldno},
          {"frmcap", QString::fromStdString(d.frmcap)},
          {"Gridwidth", d.Gridwidth},
          {"Gridleft", d.Gridleft},
          {"Retfldno2", d.Retfldno2},
          {"Retfldno3", d.Retfldno3},
          {"Setwidcol1", d.Setwidcol1},
          {"Sizwidcol1", d.Sizwidcol1},
          {"Setwidcol2", d.Setwidcol2},
          {"Sizwidcol2", d.Sizwidcol2},
          {"Settextno1", d.Settextno1},
          {"Settextno2", d.Settextno2},
          {"Msgreq", QString::fromStdString(d.Msgreq)}};
}

}  // namespace gridkit::servers
