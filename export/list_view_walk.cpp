// SPDX-License-Identifier: MIT
#include "gridkit/export/list_view_walk.h"

#include "gridkit/export/alignment_codes.h"
#include "gridkit/export/typed_cell_write.h"
#include "gridkit/host/spreadsheet/cell_area.h"

namespace gridkit::sheet {

namespace {

// Runs write for each visible column header k (1-based) on the sheet row,
// under the trap, at the next column code; the headers are counted once.
template <class Write>
void ForEachVisibleColumn(host::ListView& list, WorkbookFrame& frame, Write write) {
  // Every row, header or item, restarts at the first sheet column.
  frame.columnCode = kFirstColumnCode;
  const int32_t count = list.ColumnHeaders().Count();
  for (int32_t k = 1; k <= count; ++k) {
    if (PastLastColumn(frame.columnCode)) {
      frame.columnsCut = true;
      break;
    }
    frame.Step([&] {
      host::ListColumnHeader& header = list.ColumnHeaders().Item(k);
      // A hidden header returns before the write and before ++columnCode, so it takes no sheet
      // column; the column limit is still checked for it first.
      if (header.Width() <= kHiddenColumnTwips) return;
      write(k, header, frame.CellAt(frame.columnCode, frame.sheetRow));
      // Advanced inside the step after write, so a column whose write throws does not move the
      // code on.
      ++frame.columnCode;
    });
  }
  ++frame.sheetRow;
}

void WriteHeaderRow(host::ListView& list, WorkbookFrame& frame) {
  ForEachVisibleColumn(list, frame, [&](int32_t, host::ListColumnHeader& header, host::Range cell) {
    // frame.columnCode still names this cell's column here, because it advances only after the
    // write.
    frame.AlignWholeColumn(frame.columnCode, ListAlignment(header.Alignment()));
    cell.Font().setBold(true);
    cell.setFormulaR1C1(header.Text());
  });
}

void WriteItem(host::ListView& list, WorkbookFrame& frame, int32_t index) {
  host::ListItem* item = nullptr;
  frame.Step([&] {
    // Items are 1-based; the item is selected and scrolled into view in a step of its own, and
    // item stays null if that step fails.
    item = &list.ListItems().Item(index);
    item->setSelected(true);
    item->EnsureVisible();
  });
  ForEachVisibleColumn(list, frame, [&](int32_t k, host::ListColumnHeader&, host::Range cell) {
    // When the selecting step failed, each column looks the item up again inside its own step.
    if (item == nullptr) item = &list.ListItems().Item(index);
    cell.Font().setBold(item->Bold());
    // Column 1 is the item's own text; column k > 1 reads sub-item k - 1.
    WriteTypedCell(cell, k == 1 ? item->Text() : item->SubItems(k - 1), frame.Regional());
  });
}

}  // namespace

void WalkListView(host::ListView& list, WorkbookFrame& frame) {
  WriteHeaderRow(list, frame);
  const int32_t items = list.ListItems().Count();
  for (int32_t i = 1; i <= items; ++i) {
    if (frame.sheetRow > host::kLastSheetRow) {
      frame.rowsCut = true;
      break;
    }
    WriteItem(list, frame, i);
  }
  // The +1 counts the header row in the expected row total.
  frame.ReportCuts(static_cast<int64_t>(items) + 1, list.ColumnHeaders().Count());
}

}  // namespace gridkit::sheet
