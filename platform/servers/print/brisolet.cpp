// SPDX-License-Identifier: MIT
#include "brisolet.h"

namespace gridkit::servers {

// The job takes the printers, messages, clock and regional settings from services; the first three
// are dereferenced here and so must be present.
Brisolet::Brisolet(std::shared_ptr<hosting::HostServices> services, QObject* parent)
    : ReportFace(services, parent),
      job_(*services->printers, *services->messages, *services->clock, services->regional) {}

// The layout parameters are packed into options by the ReportFace helper, and what Prepare returns
// for PrName is passed as the job's first argument.
QString Brisolet::PrintFromFlexGrid(const QString& PrName, GRIDKIT_REPORT_LAYOUT_PARAMETERS) {
  return Guard([&] {
    const print::ReportLayoutOptions options = LayoutOptions(GRIDKIT_REPORT_LAYOUT_ARGUMENTS);
    return QString::fromStdString(job_.PrintFromFlexGrid(Prepare(job_, PrName), options));
  });
}

QString Brisolet::PrintFromListView(const QString& PrName, GRIDKIT_REPORT_LAYOUT_PARAMETERS) {
  return Guard([&] {
    const print::ReportLayoutOptions options = LayoutOptions(GRIDKIT_REPORT_LAYOUT_ARGUMENTS);
    return QString::fromStdString(job_.PrintFromListView(Prepare(job_, PrName), options));
  });
}

// The totals list is converted with StrTotalOf, and the data-grid layout uses its own parameter
// set and options.
QString Brisolet::PrintFromDataGrid(const QString& PrName, const QStringList& StrTotal,
                                    GRIDKIT_DATA_GRID_LAYOUT_PARAMETERS) {
  return Guard([&] {
    const print::DataGridLayoutOptions options = DataGridLayout(GRIDKIT_DATA_GRID_LAYOUT_ARGUMENTS);
    return QString::fromStdString(
        job_.PrintFromDataGrid(Prepare(job_, PrName), StrTotalOf(StrTotal), options));
  });
}

// PrintFromDataGrid has its own defaults; every other method name, an unknown one included, gets
// the common layout defaults.
QVariantMap Brisolet::OptionalArguments(const QByteArray& method) const {
  return method == "PrintFromDataGrid" ? DataGridLayoutDefaults() : LayoutDefaults();
}

}  // namespace gridkit::servers
