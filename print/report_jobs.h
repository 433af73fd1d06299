// SPDX-License-Identifier: MIT
#pragma once
// The three report jobs, one per source, as every print class runs them:
// each starts from a fresh report state (only the report font lives on with
// the print object) and follows its library's policy. Internal to the print
// libraries: each links its own copy, hidden.

#include <optional>
#include <string>

#include "gridkit/host/grid/data_grid.h"
#include "gridkit/host/grid/flex_grid.h"
#include "gridkit/host/grid/list_view.h"
#include "gridkit/host/message/message_box.h"
#include "gridkit/host/printer/host_form.h"
#include "gridkit/host/printer/printer.h"
#include "gridkit/host/regional/clock.h"
#include "gridkit/host/regional/regional_settings.h"
#include "gridkit/host/std_font.h"
#include "gridkit/print/print_object.h"
#include "gridkit/print/print_policy.h"
#include "gridkit/print/report_options.h"

namespace gridkit::print {

struct ReportContext {
  host::Printers& printers;
  host::MessageBox& messages;
  const host::Clock& clock;
  const host::RegionalSettings& regional;
  const host::HostForm* actFrm;
  // The font handed to the printer, kept by the print object between jobs.
  std::optional<host::StdFont>& rptFont;
  const PrintPolicy& policy;
};

// The context of a job of the print object, under the policy given.
ReportContext JobContext(PrintObject& object, const PrintPolicy& policy);

// A LngFontSize below 8 is raised to 8 in options too, unless the policy
// fixes the size.
std::string PrintFlexGridJob(const ReportContext& context, host::FlexGrid* grid,
                             const std::string& PrName, ReportOptions& options);
std::string PrintListViewJob(const ReportContext& context, host::ListView* list,
                             const std::string& PrName, const ReportOptions& options);
std::string PrintDataGridJob(const ReportContext& context, host::DataGrid* grid,
                             const std::string& PrName, const StrTotalArray& StrTotal,
                             const DataGridReportOptions& options);

}  // namespace gridkit::print
