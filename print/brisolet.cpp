#include "gridkit/print/brisolet.h"

#include "gridkit/print/report_jobs.h"

namespace gridkit::print {

namespace {

// The options with the base size the class always prints in.
ReportOptions WithFixedSize(const ReportLayoutOptions& layout) {
  ReportOptions options;
  static_cast<ReportLayoutOptions&>(options) = layout;
  return options;
}

}  // namespace

std::string Brisolet::PrintFromFlexGrid(const std::string& PrName,
                                        const ReportLayoutOptions& layout) {
  ReportOptions options = WithFixedSize(layout);
  return PrintFlexGridJob(Context(), Fgrid(), PrName, options);
}

std::string Brisolet::PrintFromListView(const std::string& PrName,
                                        const ReportLayoutOptions& layout) {
  return PrintListViewJob(Context(), ListV(), PrName, WithFixedSize(layout));
}

std::string Brisolet::PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal,
                                        const DataGridLayoutOptions& layout) {
  DataGridReportOptions options;
  static_cast<DataGridLayoutOptions&>(options) = layout;
  return PrintDataGridJob(Context(), DGrid(), PrName, StrTotal, options);
}

}  // namespace gridkit::print
