#pragma once
// Caldrino: prints a host's flexible grid, list view or data grid as a
// paginated report on a printer chosen by device name. Each method runs one
// whole job and returns "" when it printed to the end, else the reason: a
// fixed result text, or the description of the failure that stopped it.

#include <string>

#include "gridkit/print/print_object.h"
#include "gridkit/print/report_options.h"

namespace gridkit::print {

class GRIDKIT_PRINT_EXPORT Caldrino : public PrintObject {
 public:
  using PrintObject::PrintObject;

  // A LngFontSize below 8 is raised to 8 in the caller's options too.
  std::string PrintFromFlexGrid(const std::string& PrName, ReportOptions& options);
  std::string PrintFromFlexGrid(const std::string& PrName);
  // The list view's column headers head every page, its items are the body;
  // the size is used as passed.
  std::string PrintFromListView(const std::string& PrName, ReportOptions& options);
  std::string PrintFromListView(const std::string& PrName);
  // The data grid's captions head every page, its records are the body, and
  // StrTotal (one text per column number) the totals row after them.
  std::string PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal,
                                DataGridReportOptions& options);
  std::string PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal);
};

}  // namespace gridkit::print
