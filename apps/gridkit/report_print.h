// SPDX-License-Identifier: MIT
#pragma once
// One print job: a report of a flexible grid, a list view or a data grid on
// one of the machine's printers or on the built-in PDF printer, run by the
// print class of the library chosen.

#include <string>

#include "gridkit/host/grid/data_grid.h"
#include "gridkit/host/grid/flex_grid.h"
#include "gridkit/host/grid/list_view.h"
#include "gridkit/host/message/message_box.h"
#include "gridkit/host/regional/regional_settings.h"
#include "gridkit/print/report_options.h"

namespace gridkit::cli {

// The width of "W" on the host form that the grid's column widths are read
// against: MS Sans Serif 8 at 96 dots per inch, 11 pixels.
inline constexpr double kDefaultHostWWidth = 165;

// The print library whose class runs the job.
enum class PrintLibrary { Brisolet, Caldrino, Dunmoret };

struct ReportPrint {
  std::string printer;
  // The PDF printer's output file; empty leaves it unset.
  std::string pdfPath;
  double hostWWidth = kDefaultHostWWidth;
  host::RegionalSettings regional;
  print::ReportOptions options;
  PrintLibrary library = PrintLibrary::Brisolet;
  // The data grid's totals row.
  print::StrTotalArray totals;
};

// Each runs its report in a GUI session of its own; the landscape questions
// go to messages. Returns the job's result: empty when it printed to the end.
// The built-in PDF printer ("gridkit PDF", or "PDF" while no queue is named
// so) needs pdfPath, and any other printer refuses it: an apps::UsageError.
std::string PrintGridReport(host::FlexGrid& grid, ReportPrint& request, host::MessageBox& messages);
std::string PrintListReport(host::ListView& list, ReportPrint& request, host::MessageBox& messages);
std::string PrintDataReport(host::DataGrid& grid, ReportPrint& request, host::MessageBox& messages);

}  // namespace gridkit::cli
