// Compiled once per library that serves Caldrino, with its class header and
// policy.
#include GRIDKIT_PRINT_CLASS_HEADER

#include "gridkit/print/report_jobs.h"

namespace gridkit::print {

namespace {
constexpr const PrintPolicy& kPolicy = GRIDKIT_PRINT_POLICY;
}  // namespace

std::string Caldrino::PrintFromFlexGrid(const std::string& PrName) {
  ReportOptions defaults;
  return PrintFromFlexGrid(PrName, defaults);
}

std::string Caldrino::PrintFromFlexGrid(const std::string& PrName, ReportOptions& options) {
  return PrintFlexGridJob(JobContext(*this, kPolicy), Fgrid(), PrName, options);
}

std::string Caldrino::PrintFromListView(const std::string& PrName) {
  ReportOptions defaults;
  return PrintFromListView(PrName, defaults);
}

std::string Caldrino::PrintFromListView(const std::string& PrName, ReportOptions& options) {
  return PrintListViewJob(JobContext(*this, kPolicy), ListV(), PrName, options);
}

std::string Caldrino::PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal) {
  DataGridReportOptions defaults;
  return PrintFromDataGrid(PrName, StrTotal, defaults);
}

std::string Caldrino::PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal,
                                        DataGridReportOptions& options) {
  return PrintDataGridJob(JobContext(*this, kPolicy), DGrid(), PrName, StrTotal, options);
}

}  // namespace gridkit::print
