#include "gridkit/print/caldrino.h"

#include "gridkit/print/print_policy.h"
#include "gridkit/print/report_jobs.h"

namespace gridkit::print {

// Each job runs with this library's policy.
ReportContext Caldrino::Context() {
  return {printers_, messages_, clock_, regional_, actFrm_, RptFont_, ThisDeliverable()};
}

Caldrino::Caldrino(host::Printers& printers, host::MessageBox& messages, const host::Clock& clock,
                   host::RegionalSettings regional)
    : printers_(printers), messages_(messages), clock_(clock), regional_(std::move(regional)) {}

std::string Caldrino::PrintFromFlexGrid(const std::string& PrName) {
  ReportOptions defaults;
  return PrintFromFlexGrid(PrName, defaults);
}

std::string Caldrino::PrintFromFlexGrid(const std::string& PrName, ReportOptions& options) {
  return PrintFlexGridJob(Context(), fgrid_, PrName, options);
}

std::string Caldrino::PrintFromListView(const std::string& PrName) {
  ReportOptions defaults;
  return PrintFromListView(PrName, defaults);
}

std::string Caldrino::PrintFromListView(const std::string& PrName, ReportOptions& options) {
  return PrintListViewJob(Context(), listV_, PrName, options);
}

std::string Caldrino::PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal) {
  DataGridReportOptions defaults;
  return PrintFromDataGrid(PrName, StrTotal, defaults);
}

std::string Caldrino::PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal,
                                        DataGridReportOptions& options) {
  return PrintDataGridJob(Context(), dGrid_, PrName, StrTotal, options);
}

}  // namespace gridkit::print
