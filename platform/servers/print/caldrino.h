// SPDX-License-Identifier: MIT
#pragma once

// The class Caldrino of the Brisolet build, or of the Caldrino build when
// GRIDKIT_CALDRINO_BUILD is defined: the same face over either library.
#if defined(GRIDKIT_CALDRINO_BUILD)
#include "gridkit/caldrino/caldrino.h"
#else
#include "gridkit/brisolet/caldrino.h"
#endif
#include "report_face.h"

namespace gridkit::servers {

class Caldrino : public ReportFace {
  Q_OBJECT

 public:
  explicit Caldrino(std::shared_ptr<hosting::HostServices> services, QObject* parent = nullptr);

  Q_INVOKABLE QString PrintFromFlexGrid(const QString& PrName, GRIDKIT_REPORT_LAYOUT_PARAMETERS,
                                        int& LngFontSize);
  Q_INVOKABLE QString PrintFromListView(const QString& PrName, GRIDKIT_REPORT_LAYOUT_PARAMETERS,
                                        int& LngFontSize);
  Q_INVOKABLE QString PrintFromDataGrid(const QString& PrName, const QStringList& StrTotal,
                                        GRIDKIT_DATA_GRID_LAYOUT_PARAMETERS, int& LngFontSize);

  QVariantMap OptionalArguments(const QByteArray& method) const override;

 private:
  print::Caldrino job_;
};

}  // namespace gridkit::servers
