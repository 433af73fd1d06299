// SPDX-License-Identifier: MIT
#include "gridkit/export/data_grid_walk.h"

#include <vector>

#include "gridkit/export/alignment_codes.h"
#include "gridkit/export/typed_cell_write.h"
#include "gridkit/host/error.h"
#include "gridkit/host/grid/data_grid_records.h"
#include "gridkit/host/spreadsheet/cell_area.h"

namespace gridkit::sheet {

namespace {

// Thrown only to leave ForEachDataGridRecord early once no sheet row is left; WalkDataGrid catches
// it and carries on to ReportCuts.
struct SheetFull {};  // the records beyond the sheet's last row are left out

// Hidden means a width of at most kHiddenColumnTwips; the header row and every record use this
// same test, so both skip the same columns and their sheet columns line up.
bool IsVisible(host::DataGrid& grid, int32_t c) {
  return grid.Columns().Item(c).Width() > kHiddenColumnTwips;
}

void WriteHeaderRow(host::DataGrid& grid, WorkbookFrame& frame) {
  const int32_t count = grid.Columns().Count();
  for (int32_t c = 0; c < count; ++c) {
    if (PastLastColumn(frame.columnCode)) {
      frame.columnsCut = true;
      break;
    }
    bool visible = false;
    frame.Step([&] {
      grid.setCol(static_cast<int16_t>(c));
      visible = IsVisible(grid, c);
    });
    if (!visible) continue;
    frame.Step([&] {
      host::DataGridColumn& column = grid.Columns().Item(c);
      // Only codes 0, 1 and 2 set the whole sheet column's alignment; general and unknown codes
      // leave it as it is.
      if (const auto alignment = DataGridAlignment(column.Alignment())) {
        frame.AlignWholeColumn(frame.columnCode, *alignment);
      }
      host::Range cell = frame.CellAt(frame.columnCode, frame.sheetRow);
      cell.Font().setBold(true);
      cell.setFormulaR1C1(column.Caption());
    });
    ++frame.columnCode;
  }
  ++frame.sheetRow;
}

void WriteRecord(host::DataGrid& grid, WorkbookFrame& frame, int16_t position,
                 const std::vector<bool>& visible) {
  frame.Step([&] { grid.setRow(position); });
  // Each record restarts at the first sheet column, while the header row and the records share one
  // packing of the visible columns.
  frame.columnCode = kFirstColumnCode;
  for (size_t c = 0; c < visible.size(); ++c) {
    // The grid's current column moves even for hidden columns; grid.Text() below reads the cell at
    // the current row and column.
    frame.Step([&] { grid.setCol(static_cast<int16_t>(c)); });
    if (!visible[c]) continue;
    if (PastLastColumn(frame.columnCode)) {
      frame.columnsCut = true;
      break;
    }
    frame.Step([&] {
      WriteTypedCell(frame.CellAt(frame.columnCode, frame.sheetRow), grid.Text(), frame.Regional());
    });
    ++frame.columnCode;
  }
  ++frame.sheetRow;
}

}  // namespace

void WalkDataGrid(host::DataGrid& grid, WorkbookFrame& frame) {
  if (grid.ColumnHeaders()) WriteHeaderRow(grid, frame);

  // Column widths do not change while the grid scrolls: read them once.
  std::vector<bool> visible(static_cast<size_t>(grid.Columns().Count()));
  // Cached once here, unlike the header row, which reads the widths live as it goes.
  for (size_t c = 0; c < visible.size(); ++c)
    visible[c] = IsVisible(grid, static_cast<int32_t>(c));

  try {
    host::ForEachDataGridRecord(grid, [&](int16_t position, int32_t) {
      // Once a failure has dropped the workbook, the rest of the walk is one
      // failure, not one box per cell.
      if (!frame.HasSheet()) throw host::Error::Standard(host::err::kObjectNotSet);
      // A record that would fall past the last sheet row sets rowsCut and throws SheetFull, which
      // ends the walk over the remaining records.
      if (frame.sheetRow > host::kLastSheetRow) {
        frame.rowsCut = true;
        throw SheetFull{};
      }
      WriteRecord(grid, frame, position, visible);
    });
  } catch (const SheetFull&) {
  }
  // The expected totals count ApproxCount records plus one for the caption row when captions are
  // shown, and every column, hidden ones included.
  frame.ReportCuts(grid.ApproxCount() + (grid.ColumnHeaders() ? 1 : 0), grid.Columns().Count());
}

}  // namespace gridkit::sheet
