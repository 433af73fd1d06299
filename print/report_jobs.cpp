// SPDX-License-Identifier: MIT
#include "gridkit/print/report_jobs.h"

#include "gridkit/host/error.h"
#include "gridkit/print/data_grid_report.h"
#include "gridkit/print/flex_grid_report.h"
#include "gridkit/print/list_view_report.h"
#include "gridkit/print/print_job_frame.h"
#include "gridkit/print/report_job.h"
#include "gridkit/print/report_state.h"

namespace gridkit::print {

namespace {

// A fresh state for one job, whose report font goes back to the print
// object however the job ends.
class JobState {
 public:
  // The fresh state starts with the font kept by the print object, so a font created by an earlier
  // job is reused instead of made again.
  explicit JobState(std::optional<host::StdFont>& kept) : kept_(kept) { state.RptFont = kept; }
  // Runs on a normal return and on a throw alike, so a font created or changed during the job is
  // written back to the print object either way.
  ~JobState() { kept_ = state.RptFont; }
  JobState(const JobState&) = delete;
  JobState& operator=(const JobState&) = delete;

  // Default-built for each job, so margins, cursor, column arrays and flags never carry over from
  // one job to the next; only RptFont is copied in.
  ReportState state;

 private:
  // Refers to the print object's own font, which therefore must outlive this JobState.
  std::optional<host::StdFont>& kept_;
};

// With kDunmoretPolicy (fixedBaseSize 8) the result is 8 whatever LngFontSize is; with the other
// two policies (0) LngFontSize 11 gives 11.
int32_t BaseSize(const PrintPolicy& policy, int32_t LngFontSize) {
  return policy.fixedBaseSize != 0 ? policy.fixedBaseSize : LngFontSize;
}

template <class Source>
Source& Borrowed(Source* source) {
  // A null source raises the host's object-not-set error rather than being dereferenced.
  if (!source) throw host::Error::Standard(host::err::kObjectNotSet);
  return *source;
}

// Page set-up, layout and width check, the first page, the body, then what
// closes it; returns the result text.
template <class Report, class LayOut, class Body>
std::string RunReport(ReportJob& job, Report& report, bool& started, LayOut layOut, Body body,
                      bool killAfterEnd) {
  job.SetUpPage();
  layOut(report);
  // The width check runs before Begin, so a declined report returns the paper-width text with no
  // document begun and started still false.
  if (!job.CheckWidth()) return std::string(result::kPaperWidthExceeds);
  job.Begin();
  // Set only after Begin succeeds, so it is false on every earlier return or throw.
  started = true;
  job.FirstPageBlock(report);
  body(report);
  // Only the flexible-grid job passes its policy's flag here; the list view and data grid jobs
  // always pass false.
  job.EndOfJob(killAfterEnd);
  // An empty text means the report printed; every other outcome is one of the result texts or a
  // thrown error.
  return std::string();
}

}  // namespace

std::string PrintFlexGridJob(const ReportContext& context, host::FlexGrid* grid,
                             const std::string& PrName, ReportOptions& options) {
  // Built outside the lambda, so the font is handed back after RunPrintJob has finished, whatever
  // the lambda did.
  JobState job(context.rptFont);
  return RunPrintJob(context.printers, PrName, [&](host::Printer& printer, bool& started) {
    host::FlexGrid& source = Borrowed(grid);
    // A grid whose rows are all fixed has headings only, so the job stops with the no-data text
    // before any page set-up.
    if (source.Rows() == source.FixedRows()) return std::string(result::kNoDataOnGrid);
    // The raise is written into the caller's options: LngFontSize 6 becomes 8 and stays 8 after
    // the call; under a fixed base size the options are left untouched.
    if (context.policy.fixedBaseSize == 0 && options.LngFontSize < 8) options.LngFontSize = 8;
    ReportJob run(job.state, printer, options, BaseSize(context.policy, options.LngFontSize),
                  {context.messages, context.clock, context.regional});
    FlexGridReport report(source, run);
    return RunReport(
        run, report, started, [&](FlexGridReport& r) { r.FlexColumns(context.actFrm); },
        [](FlexGridReport& r) { r.PrintBody(); }, context.policy.killDocAfterFlexGridEnd);
  });
}

std::string PrintListViewJob(const ReportContext& context, host::ListView* list,
                             const std::string& PrName, const ReportOptions& options) {
  JobState job(context.rptFont);
  return RunPrintJob(context.printers, PrName, [&](host::Printer& printer, bool& started) {
    host::ListView& source = Borrowed(list);
    if (source.ListItems().Count() == 0) return std::string(result::kNoDataOnListView);
    // No font-size rule: the size is used as passed.
    ReportJob run(job.state, printer, options, BaseSize(context.policy, options.LngFontSize),
                  {context.messages, context.clock, context.regional});
    // The policy flag decides whether printed column k reads sub-item k or the sub-item under that
    // column's own header.
    ListViewReport report(source, run, context.policy.listSubItemsByPrintedPosition);
    return RunReport(
        run, report, started, [&](ListViewReport& r) { r.ListColumns(context.actFrm); },
        [](ListViewReport& r) { r.PrintBody(); }, false);
  });
}

std::string PrintDataGridJob(const ReportContext& context, host::DataGrid* grid,
                             const std::string& PrName, const StrTotalArray& StrTotal,
                             const DataGridReportOptions& gridOptions) {
  JobState job(context.rptFont);
  // Built once, before the printer is chosen, and taken with the grid options' own size; unlike
  // the flexible grid, a size below 8 is not raised.
  const ReportOptions options = gridOptions.AsReportOptions();
  return RunPrintJob(context.printers, PrName, [&](host::Printer& printer, bool& started) {
    host::DataGrid& source = Borrowed(grid);
    // An approximate count of 0 is taken as an empty grid and ends the job with the no-data text.
    if (source.ApproxCount() == 0) return std::string(result::kNoDataOnGrid);
    ReportJob run(job.state, printer, options, BaseSize(context.policy, options.LngFontSize),
                  {context.messages, context.clock, context.regional});
    DataGridReport report(source, run);
    return RunReport(
        run, report, started, [&](DataGridReport& r) { r.DataColumns(context.actFrm); },
        [&](DataGridReport& r) {
          r.PrintBody();
          // The single totals row follows the last body row; StrTotal is read by source column
          // number, so its bounds must cover every printed column's number.
          r.PrintTotals(StrTotal, options.TotalDiffOn);
        },
        false);
  });
}

}  // namespace gridkit::print
