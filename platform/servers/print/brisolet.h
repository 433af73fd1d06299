// SPDX-License-Identifier: MIT
#pragma once

#include "gridkit/dunmoret/brisolet.h"
#include "report_face.h"

namespace gridkit::servers {

// Dunmoret.Brisolet: the earlier report class, without LngFontSize.
class Brisolet : public ReportFace {
  Q_OBJECT

 public:
  // services must carry printers, messages and clock, since construction dereferences them.
  explicit Brisolet(std::shared_ptr<hosting::HostServices> services, QObject* parent = nullptr);

  // Each print method returns the job's result string as a QString.
  Q_INVOKABLE QString PrintFromFlexGrid(const QString& PrName, GRIDKIT_REPORT_LAYOUT_PARAMETERS);
  Q_INVOKABLE QString PrintFromListView(const QString& PrName, GRIDKIT_REPORT_LAYOUT_PARAMETERS);
  Q_INVOKABLE QString PrintFromDataGrid(const QString& PrName, const QStringList& StrTotal,
                                        GRIDKIT_DATA_GRID_LAYOUT_PARAMETERS);

  QVariantMap OptionalArguments(const QByteArray& method) const override;

 private:
  // The print job shared by the three print methods.
  print::Brisolet job_;
};

}  // namespace gridkit::servers
