#include "gridkit/print/caldrino.h"

#include "gridkit/host/error.h"
#include "gridkit/print/build_variant.h"
#include "gridkit/print/data_grid_report.h"
#include "gridkit/print/flex_grid_report.h"
#include "gridkit/print/list_view_report.h"
#include "gridkit/print/print_job_frame.h"
#include "gridkit/print/report_job.h"

namespace gridkit::print {

Caldrino::Caldrino(host::Printers& printers, host::MessageBox& messages, const host::Clock& clock,
                   host::RegionalSettings regional)
    : printers_(printers), messages_(messages), clock_(clock), regional_(std::move(regional)) {}

std::string Caldrino::PrintFromFlexGrid(const std::string& PrName) {
  ReportOptions defaults;
  return PrintFromFlexGrid(PrName, defaults);
}

std::string Caldrino::PrintFromFlexGrid(const std::string& PrName, ReportOptions& options) {
  return RunPrintJob(printers_, PrName, [&](host::Printer& printer, bool& started) {
    if (!fgrid_) throw host::Error::Standard(host::err::kObjectNotSet);
    host::FlexGrid& grid = *fgrid_;
    if (grid.Rows() == grid.FixedRows()) return std::string(result::kNoDataOnGrid);
    if (options.LngFontSize < 8) options.LngFontSize = 8;

    ReportJob job(state_, printer, options, options.LngFontSize, {messages_, clock_, regional_});
    FlexGridReport report(grid, job);
    job.SetUpPage();
    report.FlexColumns(actFrm_);
    if (!job.CheckWidth()) return std::string(result::kPaperWidthExceeds);

    job.Begin();
    started = true;
    job.FirstPageBlock(report);
    report.PrintBody();
    job.EndOfJob(kKillDocAfterEndDoc);
    return std::string();
  });
}

std::string Caldrino::PrintFromListView(const std::string& PrName) {
  ReportOptions defaults;
  return PrintFromListView(PrName, defaults);
}

std::string Caldrino::PrintFromListView(const std::string& PrName, ReportOptions& options) {
  return RunPrintJob(printers_, PrName, [&](host::Printer& printer, bool& started) {
    if (!listV_) throw host::Error::Standard(host::err::kObjectNotSet);
    host::ListView& list = *listV_;
    if (list.ListItems().Count() == 0) return std::string(result::kNoDataOnListView);

    // No font-size rule: the size is used as passed.
    ReportJob job(state_, printer, options, options.LngFontSize, {messages_, clock_, regional_});
    ListViewReport report(list, job);
    job.SetUpPage();
    report.ListColumns(actFrm_);
    if (!job.CheckWidth()) return std::string(result::kPaperWidthExceeds);

    job.Begin();
    started = true;
    job.FirstPageBlock(report);
    report.PrintBody();
    job.EndOfJob(false);
    return std::string();
  });
}

std::string Caldrino::PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal) {
  DataGridReportOptions defaults;
  return PrintFromDataGrid(PrName, StrTotal, defaults);
}

std::string Caldrino::PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal,
                                        DataGridReportOptions& gridOptions) {
  return RunPrintJob(printers_, PrName, [&](host::Printer& printer, bool& started) {
    if (!dGrid_) throw host::Error::Standard(host::err::kObjectNotSet);
    host::DataGrid& grid = *dGrid_;
    if (grid.ApproxCount() == 0) return std::string(result::kNoDataOnGrid);

    const ReportOptions options = gridOptions.AsReportOptions();
    ReportJob job(state_, printer, options, options.LngFontSize, {messages_, clock_, regional_});
    DataGridReport report(grid, job);
    job.SetUpPage();
    report.DataColumns(actFrm_);
    if (!job.CheckWidth()) return std::string(result::kPaperWidthExceeds);

    job.Begin();
    started = true;
    job.FirstPageBlock(report);
    report.PrintBody();
    report.PrintTotals(StrTotal, options.TotalDiffOn);
    job.EndOfJob(false);
    return std::string();
  });
}

}  // namespace gridkit::print
