// SPDX-License-Identifier: MIT
// Compiled once per library that serves Caldrino, with its class header and
// policy.
#include GRIDKIT_PRINT_CLASS_HEADER

#include "gridkit/print/report_jobs.h"

namespace gridkit::print {

namespace {
// Each print library compiles this file with its own policy macro, so every job below runs under
// that library's policy.
constexpr const PrintPolicy& kPolicy = GRIDKIT_PRINT_POLICY;
}  // namespace

// A temporary binds only to the const overload, which copies it before the job.
std::string Caldrino::PrintFromFlexGrid(const std::string& PrName) {
  return PrintFromFlexGrid(PrName, ReportOptions{});
}

std::string Caldrino::PrintFromFlexGrid(const std::string& PrName, ReportOptions& options) {
  // JobContext supplies the printers, message box, clock, regional settings, form and report font;
  // Fgrid() is passed as currently set.
  return PrintFlexGridJob(JobContext(*this, kPolicy), Fgrid(), PrName, options);
}

// The job is given a modifiable copy, so whatever it writes into the options stays out of the
// caller's.
std::string Caldrino::PrintFromFlexGrid(const std::string& PrName, const ReportOptions& options) {
  ReportOptions copy = options;
  return PrintFromFlexGrid(PrName, copy);
}

std::string Caldrino::PrintFromListView(const std::string& PrName) {
  return PrintFromListView(PrName, ReportOptions{});
}

std::string Caldrino::PrintFromListView(const std::string& PrName, const ReportOptions& options) {
  return PrintListViewJob(JobContext(*this, kPolicy), ListV(), PrName, options);
}

std::string Caldrino::PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal) {
  return PrintFromDataGrid(PrName, StrTotal, DataGridReportOptions{});
}

std::string Caldrino::PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal,
                                        const DataGridReportOptions& options) {
  return PrintDataGridJob(JobContext(*this, kPolicy), DGrid(), PrName, StrTotal, options);
}

}  // namespace gridkit::print
