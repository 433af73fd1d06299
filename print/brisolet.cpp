// SPDX-License-Identifier: MIT
// Compiled for the library that serves Brisolet, with its class header and
// policy.
#include GRIDKIT_PRINT_CLASS_HEADER

#include "gridkit/print/report_jobs.h"

namespace gridkit::print {

namespace {

constexpr const PrintPolicy& kPolicy = GRIDKIT_PRINT_POLICY;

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
  return PrintFlexGridJob(JobContext(*this, kPolicy), Fgrid(), PrName, options);
}

std::string Brisolet::PrintFromListView(const std::string& PrName,
                                        const ReportLayoutOptions& layout) {
  return PrintListViewJob(JobContext(*this, kPolicy), ListV(), PrName, WithFixedSize(layout));
}

std::string Brisolet::PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal,
                                        const DataGridLayoutOptions& layout) {
  DataGridReportOptions options;
  static_cast<DataGridLayoutOptions&>(options) = layout;
  return PrintDataGridJob(JobContext(*this, kPolicy), DGrid(), PrName, StrTotal, options);
}

}  // namespace gridkit::print
