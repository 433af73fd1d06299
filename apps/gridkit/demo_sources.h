#pragma once
// The demo's sample grid as the other two sources: a list view (its last
// fixed row the headers, its other rows the items, bold where the grid's
// first cell is) and a data grid (the rows that are neither group headings
// nor totals as records, the last row as the totals).

#include <memory>

#include "gridkit/host/grid/data_grid_model.h"
#include "gridkit/host/grid/flex_grid_model.h"
#include "gridkit/host/grid/list_view_model.h"
#include "gridkit/print/report_options.h"

namespace gridkit::cli {

std::unique_ptr<host::ListViewModel> SampleAsListView(const host::FlexGridModel& grid);

struct SampleDataGrid {
  host::DataGridModel grid;
  print::StrTotalArray totals;
};
SampleDataGrid SampleAsDataGrid(const host::FlexGridModel& grid);

}  // namespace gridkit::cli
