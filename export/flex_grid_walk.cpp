// SPDX-License-Identifier: MIT
#include "gridkit/export/flex_grid_walk.h"

#include <algorithm>
#include <string>

#include "gridkit/export/alignment_codes.h"
#include "gridkit/export/typed_cell_write.h"
#include "gridkit/host/spreadsheet/cell_area.h"
#include "gridkit/host/text/column_letters.h"

namespace gridkit::sheet {

namespace {

// Hidden means a width of at most kHiddenColumnTwips; such columns take no sheet column, so later
// columns pack to the left.
bool IsVisible(const host::FlexGrid& grid, int32_t col) {
  return grid.ColWidth(col) > kHiddenColumnTwips;
}

// Codes that FlexAlignment rejects, general included, leave the whole sheet column's alignment
// untouched.
void AlignWholeColumn(WorkbookFrame& frame, int32_t code, int16_t colAlignment) {
  // General leaves the column's alignment as it is.
  if (const auto alignment = FlexAlignment(colAlignment)) frame.AlignWholeColumn(code, *alignment);
}

// Reads fixed row f through TextMatrix, and sets each used sheet column's alignment from the grid
// column as its caption is written.
void WritePlainHeaderRow(host::FlexGrid& grid, WorkbookFrame& frame, int32_t f) {
  for (int32_t c = 0; c < grid.Cols(); ++c) {
    if (!IsVisible(grid, c)) continue;
    if (PastLastColumn(frame.columnCode)) {
      frame.columnsCut = true;
      break;
    }
    frame.Step([&] {
      AlignWholeColumn(frame, frame.columnCode, grid.ColAlignment(c));
      host::Range cell = frame.CellAt(frame.columnCode, frame.sheetRow);
      cell.setFormulaR1C1(grid.TextMatrix(f, c));
      cell.Font().setBold(true);
    });
    ++frame.columnCode;
  }
}

// Runs of equal captions become one merged cell over the sheet columns of
// their visible grid columns.
void WriteMergedHeaderRow(host::FlexGrid& grid, WorkbookFrame& frame) {
  // The step moves c to the end of each run, so the loop's ++c lands after the run. Example:
  // captions A A B with column 1 hidden give run 0..1 with visible = 1, written as one cell, and
  // then B alone.
  for (int32_t c = 0; c < grid.Cols(); ++c) {
    frame.Step([&] {
      grid.setCol(c);
      // grid.Text() reads the current cell, so setCol must come first; WriteHeaderRows has already
      // set the current row.
      const std::string caption = grid.Text();
      int32_t last = c;
      int32_t visible = IsVisible(grid, c) ? 1 : 0;
      int32_t onlyVisible = c;
      while (last + 1 < grid.Cols()) {
        grid.setCol(last + 1);
        if (grid.Text() != caption) break;
        ++last;
        if (IsVisible(grid, last)) {
          ++visible;
          onlyVisible = last;
        }
      }
      grid.setCol(last);
      c = last;
      if (visible == 0) return;  // a run of hidden columns has no sheet cell

      const int32_t firstCode = frame.columnCode;
      // The whole run must fit. If its last sheet column would pass the limit, the row stops with
      // columnsCut, and c = Cols() ends the outer loop instead of writing part of the run.
      if (PastLastColumn(firstCode + visible - 1)) {
        frame.columnsCut = true;
        c = grid.Cols();
        return;
      }
      frame.columnCode += visible;
      if (visible > 1) {
        host::Range run = frame.CellsOnRow(firstCode, firstCode + visible - 1, frame.sheetRow);
        run.setHorizontalAlignment(host::xl::kCenter);
        run.setVerticalAlignment(host::xl::kCenter);
        run.Merge();
        run.setFormulaR1C1(caption);
      } else {
        // The alignment comes from the run's one visible column, which need not be its first
        // column.
        AlignWholeColumn(frame, firstCode, grid.ColAlignment(onlyVisible));
        host::Range cell = frame.CellAt(firstCode, frame.sheetRow);
        cell.Merge();
        cell.setFormulaR1C1(caption);
      }
      // Bolding the first cell also covers a merged run, whose text sits in its top-left cell.
      frame.CellAt(firstCode, frame.sheetRow).Font().setBold(true);
    });
  }
}

void WriteHeaderRows(host::FlexGrid& grid, WorkbookFrame& frame) {
  // Each fixed row checks the sheet's row limit first and restarts at the first sheet column, so a
  // plain row and a merged row both start at the left edge.
  for (int32_t f = 0; f < grid.FixedRows(); ++f) {
    if (frame.sheetRow > host::kLastSheetRow) {
      frame.rowsCut = true;
      return;
    }
    frame.columnCode = kFirstColumnCode;
    frame.Step([&] {
      grid.setRow(f);
      if (grid.MergeRow(f)) {
        WriteMergedHeaderRow(grid, frame);
      } else {
        WritePlainHeaderRow(grid, frame, f);
      }
    });
    ++frame.sheetRow;
  }
}

// A merged data row: runs of equal texts, each merged over the sheet columns
// its visible columns occupy and written plainly.
class MergedRun {
 public:
  // A firstCode_ of 0 means no sheet column has joined the run yet.
  void Start(std::string text) {
    text_ = std::move(text);
    firstCode_ = 0;
  }
  const std::string& Text() const { return text_; }
  void AddSheetColumn(int32_t code) {
    if (firstCode_ == 0) firstCode_ = code;
    lastCode_ = code;
  }
  // A run whose columns were all hidden leaves no cell; otherwise its sheet columns are merged and
  // its text is written once.
  void Close(WorkbookFrame& frame) {
    if (firstCode_ == 0) return;
    frame.Step([&] {
      host::Range run = frame.CellsOnRow(firstCode_, lastCode_, frame.sheetRow);
      run.Merge();
      run.setFormulaR1C1(text_);
    });
    firstCode_ = 0;
  }

 private:
  std::string text_;
  int32_t firstCode_ = 0;
  int32_t lastCode_ = 0;
};

void WriteDataRow(host::FlexGrid& grid, WorkbookFrame& frame, int32_t d) {
  const bool merged = grid.MergeRow(d);
  MergedRun run;
  for (int32_t c = 0; c < grid.Cols(); ++c) {
    if (merged) {
      std::string text = grid.TextMatrix(d, c);
      // Runs split on column 0 and on every change of text, hidden columns included: A (visible),
      // B (hidden), A (visible) gives two separate A runs and an empty B run.
      if (c == 0 || text != run.Text()) {
        run.Close(frame);
        run.Start(std::move(text));
      }
    }
    if (!IsVisible(grid, c)) continue;
    if (PastLastColumn(frame.columnCode)) {
      frame.columnsCut = true;
      break;
    }
    // In a merged row a cell gets only its font styles; the text and the merge come from
    // MergedRun::Close.
    frame.Step([&] {
      grid.setRow(d);
      grid.setCol(c);
      host::Range cell = frame.CellAt(frame.columnCode, frame.sheetRow);
      cell.Font().setBold(grid.CellFontBold());
      cell.Font().setItalic(grid.CellFontItalic());
      if (!merged) {
        WriteTypedCell(cell, grid.TextMatrix(d, c), frame.Regional());
        cell.Font().setColor(grid.CellForeColor());
      }
    });
    // Only visible columns that fit under the limit join the run, since this follows both checks.
    if (merged) run.AddSheetColumn(frame.columnCode);
    ++frame.columnCode;
  }
  if (merged) run.Close(frame);
}

// Equal neighbouring texts down a MergeCol column become one merged range.
// Grid row g stands on sheet row firstDataRow + g - FixedRows, whatever the
// number of fixed rows.
void MergeColumns(host::FlexGrid& grid, WorkbookFrame& frame, int32_t firstDataRow) {
  const int32_t fixedRows = grid.FixedRows();
  const int32_t rows = grid.Rows();
  auto sheetRowOf = [&](int32_t g) { return firstDataRow + g - fixedRows; };
  // code starts one before the first column code and rises with each visible column, so it follows
  // grid column c's sheet column without touching frame.columnCode.
  int32_t code = kFirstColumnCode - 1;
  for (int32_t c = 0; c < grid.Cols(); ++c) {
    if (!IsVisible(grid, c)) continue;
    ++code;
    if (PastLastColumn(code)) break;
    // Only MergeCol columns with at least one data row are merged; columns past the limit end the
    // loop.
    if (!grid.MergeCol(c) || fixedRows >= rows) continue;

    auto mergeRun = [&](int32_t startRow, int32_t endRow, const std::string& text) {
      frame.Step([&] {
        host::Range range = frame.CellsInColumn(code, startRow, endRow);
        // Merged into a run of a merged row, the cells would lose the
        // values beside the run: the row's merge stands instead.
        if (range.HasMergedCells()) return;
        // The cells are emptied before merging and the text written after, so the merged cell
        // holds exactly the run's text.
        range.setFormulaR1C1("");
        range.Merge();
        range.setFormulaR1C1(text);
      });
    };
    // s is the text being compared and open says the previous row starts a run. Example: fixedRows
    // 1, firstDataRow 3, texts X X Y: at d = 2 a run opens at sheet row 3, and at d = 3 rows 3..4
    // merge as X.
    std::string s = grid.TextMatrix(fixedRows, c);
    bool open = false;
    int32_t start = 0;
    for (int32_t d = fixedRows + 1; d < rows && sheetRowOf(d) <= host::kLastSheetRow; ++d) {
      std::string t = grid.TextMatrix(d, c);
      if (t == s) {
        // Empty texts never open a run, so blank cells stay unmerged.
        if (!open && !s.empty()) {
          open = true;
          start = sheetRowOf(d - 1);
        }
        continue;
      }
      if (open) mergeRun(start, sheetRowOf(d - 1), s);
      open = false;
      s = std::move(t);
    }
    // A run still open at the last grid row is closed here, clipped to the sheet's last row.
    if (open) mergeRun(start, std::min(sheetRowOf(rows - 1), host::kLastSheetRow), s);
  }
}

}  // namespace

void WalkFlexGrid(host::FlexGrid& grid, WorkbookFrame& frame) {
  WriteHeaderRows(grid, frame);

  // Recorded after the header rows so that MergeColumns can map each grid row onto its sheet row.
  const int32_t firstDataRow = frame.sheetRow;
  const int32_t firstData = grid.FixedRows();
  const int32_t rows = grid.Rows();
  for (int32_t d = firstData; d < rows; ++d) {
    if (frame.sheetRow > host::kLastSheetRow) {
      frame.rowsCut = true;
      break;
    }
    // Each data row is made the grid's top row under its own step before its cells are read.
    frame.Step([&] { grid.setTopRow(d); });
    frame.columnCode = kFirstColumnCode;
    WriteDataRow(grid, frame, d);
    ++frame.sheetRow;
  }

  // The frame takes the last column letters from the column code as the
  // data rows left it; the column merges count on their own.
  frame.Step([&] { MergeColumns(grid, frame, firstDataRow); });
  // The totals passed are the grid's full row and column counts, fixed rows and hidden columns
  // included.
  frame.ReportCuts(grid.Rows(), grid.Cols());
}

}  // namespace gridkit::sheet
