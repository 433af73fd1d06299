#include "gridkit/print/caldrino.h"

#include "gridkit/print/report_jobs.h"

namespace gridkit::print {

std::string Caldrino::PrintFromFlexGrid(const std::string& PrName) {
  ReportOptions defaults;
  return PrintFromFlexGrid(PrName, defaults);
}

std::string Caldrino::PrintFromFlexGrid(const std::string& PrName, ReportOptions& options) {
  return PrintFlexGridJob(Context(), Fgrid(), PrName, options);
}

std::string Caldrino::PrintFromListView(const std::string& PrName) {
  ReportOptions defaults;
  return PrintFromListView(PrName, defaults);
}

std::string Caldrino::PrintFromListView(const std::string& PrName, ReportOptions& options) {
  return PrintListViewJob(Context(), ListV(), PrName, options);
}

std::string Caldrino::PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal) {
  DataGridReportOptions defaults;
  return PrintFromDataGrid(PrName, StrTotal, defaults);
}

std::string Caldrino::PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal,
                                        DataGridReportOptions& options) {
  return PrintDataGridJob(Context(), DGrid(), PrName, StrTotal, options);
}

}  // namespace gridkit::print
