#include "gridkit/print/brisolet.h"

#include "gridkit/print/print_policy.h"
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

ReportContext Brisolet::Context() {
  return {printers_, messages_, clock_, regional_, actFrm_, RptFont_, ThisDeliverable()};
}

Brisolet::Brisolet(host::Printers& printers, host::MessageBox& messages, const host::Clock& clock,
                   host::RegionalSettings regional)
    : printers_(printers), messages_(messages), clock_(clock), regional_(std::move(regional)) {}

std::string Brisolet::PrintFromFlexGrid(const std::string& PrName,
                                        const ReportLayoutOptions& layout) {
  ReportOptions options = WithFixedSize(layout);
  return PrintFlexGridJob(Context(), fgrid_, PrName, options);
}

std::string Brisolet::PrintFromListView(const std::string& PrName,
                                        const ReportLayoutOptions& layout) {
  return PrintListViewJob(Context(), listV_, PrName, WithFixedSize(layout));
}

std::string Brisolet::PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal,
                                        const DataGridLayoutOptions& layout) {
  DataGridReportOptions options;
  static_cast<DataGridLayoutOptions&>(options) = layout;
  return PrintDataGridJob(Context(), dGrid_, PrName, StrTotal, options);
}

}  // namespace gridkit::print
