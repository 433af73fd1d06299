// SPDX-License-Identifier: MIT
#include "caldrino.h"

namespace gridkit::servers {

namespace {

// Assigning through the ReportLayoutOptions base reference copies only the layout part of layout
// into options; the remaining ReportOptions fields keep their defaults, and LngFontSize is then
// set from the caller's value.
print::ReportOptions WithFontSize(const print::ReportLayoutOptions& layout, int LngFontSize) {
  print::ReportOptions options;
  static_cast<print::ReportLayoutOptions&>(options) = layout;
  options.LngFontSize = LngFontSize;
  return options;
}

}  // namespace

// services is used after being passed to ReportFace, which takes its own copy of the shared
// pointer, so the pointer here is still the caller's. It must not be null, because job_ is built
// from its printers, messages, clock and regional members.
Caldrino::Caldrino(std::shared_ptr<hosting::HostServices> services, QObject* parent)
    : ReportFace(services, parent),
      job_(*services->printers, *services->messages, *services->clock, services->regional) {}

QString Caldrino::PrintFromFlexGrid(const QString& PrName, GRIDKIT_REPORT_LAYOUT_PARAMETERS,
                                    int& LngFontSize) {
  return Guard([&] {
    print::ReportOptions options =
        WithFontSize(LayoutOptions(GRIDKIT_REPORT_LAYOUT_ARGUMENTS), LngFontSize);
    // Prepare runs as an argument, before the job starts, so the job already holds the lent
    // objects and the resolved printer name.
    const std::string result = job_.PrintFromFlexGrid(Prepare(job_, PrName), options);
    // options is not const here, so whatever font size the job leaves in it is written back to the
    // caller's by-reference argument. The list view and data grid methods never write LngFontSize
    // back.
    LngFontSize = options.LngFontSize;
    return QString::fromStdString(result);
  });
}

QString Caldrino::PrintFromListView(const QString& PrName, GRIDKIT_REPORT_LAYOUT_PARAMETERS,
                                    int& LngFontSize) {
  return Guard([&] {
    const print::ReportOptions options =
        WithFontSize(LayoutOptions(GRIDKIT_REPORT_LAYOUT_ARGUMENTS), LngFontSize);
    return QString::fromStdString(job_.PrintFromListView(Prepare(job_, PrName), options));
  });
}

QString Caldrino::PrintFromDataGrid(const QString& PrName, const QStringList& StrTotal,
                                    GRIDKIT_DATA_GRID_LAYOUT_PARAMETERS, int& LngFontSize) {
  return Guard([&] {
    print::DataGridReportOptions options;
    // Same slicing assignment as WithFontSize: only the DataGridLayoutOptions part is filled, and
    // the font size follows separately.
    static_cast<print::DataGridLayoutOptions&>(options) =
        DataGridLayout(GRIDKIT_DATA_GRID_LAYOUT_ARGUMENTS);
    options.LngFontSize = LngFontSize;
    return QString::fromStdString(
        job_.PrintFromDataGrid(Prepare(job_, PrName), StrTotalOf(StrTotal), options));
  });
}

QVariantMap Caldrino::OptionalArguments(const QByteArray& method) const {
  // Only the exact name "PrintFromDataGrid" gets the reduced set; any other method name, including
  // an unknown one, gets the full layout defaults.
  QVariantMap defaults =
      method == "PrintFromDataGrid" ? DataGridLayoutDefaults() : LayoutDefaults();
  // The font size default is taken from a default-constructed ReportOptions, so it always matches
  // what the job options themselves start with.
  defaults.insert("LngFontSize", print::ReportOptions{}.LngFontSize);
  return defaults;
}

}  // namespace gridkit::servers
