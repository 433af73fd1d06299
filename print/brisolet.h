#pragma once
// Brisolet: the print class in its earlier form. It prints a host's
// flexible grid, list view or data grid as the same paginated report as
// Caldrino, but takes no base font size (every report is in 8, 9 and 10
// points) and takes a list view's sub-items by the place of the printed
// column among the printed columns.

#include <string>

#include "gridkit/print/print_object.h"
#include "gridkit/print/report_options.h"

namespace gridkit::print {

class GRIDKIT_PRINT_EXPORT Brisolet : public PrintObject {
 public:
  using PrintObject::PrintObject;

  std::string PrintFromFlexGrid(const std::string& PrName, const ReportLayoutOptions& options = {});
  std::string PrintFromListView(const std::string& PrName, const ReportLayoutOptions& options = {});
  std::string PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal,
                                const DataGridLayoutOptions& options = {});
};

}  // namespace gridkit::print
