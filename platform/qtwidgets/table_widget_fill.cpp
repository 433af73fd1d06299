// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/table_widget_fill.h"

#include <QHeaderView>

#include "gridkit/host/colour/ole_color.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"

namespace gridkit::qtwidgets {

namespace {

QTableWidgetItem* ItemOf(const engine::FlexCell& cell, const QFont& tableFont) {
  // The new item is unowned until setItem hands it to the table.
  auto* item = new QTableWidgetItem(qt::ToQString(cell.text));
  // Only bold or italic cells get a font of their own, so every other cell follows the table's
  // font.
  if (cell.bold || cell.italic) {
    QFont font = tableFont;
    font.setBold(cell.bold);
    font.setItalic(cell.italic);
    item->setFont(font);
  }
  // A system colour reads back as itself, not as the palette's RGB.
  if (cell.foreColor != 0) {
    item->setForeground(QColorOf(cell.foreColor, QPalette()));
    item->setData(kGivenForeColorRole, static_cast<qlonglong>(cell.foreColor));
  }
  if (cell.backColor != 0) {
    item->setBackground(QColorOf(cell.backColor, QPalette()));
    item->setData(kGivenBackColorRole, static_cast<qlonglong>(cell.backColor));
  }
  return item;
}

// Runs of equal, non-empty texts in a merged row show as one cell.
void SpanEqualNeighbours(const engine::MemoryFlexGrid& grid, QTableWidget& table, int32_t row) {
  int32_t start = 0;
  // Running col up to Cols() closes the last run. For example, texts A A B B B give spans of 2 at
  // column 0 and 3 at column 2. An empty text never starts a run.
  for (int32_t col = 1; col <= grid.Cols(); ++col) {
    const bool same = col < grid.Cols() && !grid.CellAt(row, start).text.empty() &&
                      grid.CellAt(row, col).text == grid.CellAt(row, start).text;
    if (same) continue;
    if (col - start > 1) table.setSpan(row, start, 1, col - start);
    start = col;
  }
}

}  // namespace

std::unique_ptr<TableWidgetFlexGrid> ShowInTableWidget(const engine::MemoryFlexGrid& grid,
                                                       QTableWidget& table) {
  table.clear();
  table.setRowCount(grid.Rows());
  table.setColumnCount(grid.Cols());
  // The column header is hidden because the grid's fixed rows are shown as ordinary table rows.
  table.horizontalHeader()->hide();
  table.setFont(QFontOf(grid.Font()));
  // A system fore colour is left to the table's own palette.
  if (!host::IsSystemColor(grid.ForeColor())) {
    QPalette colours = table.palette();
    colours.setColor(QPalette::Text, QColorOf(grid.ForeColor(), colours));
    table.setPalette(colours);
  }
  const QFont font = table.font();
  // Repainting is held off while every item is set and the spans are made, then turned back on at
  // the end.
  table.setUpdatesEnabled(false);
  for (int32_t row = 0; row < grid.Rows(); ++row) {
    for (int32_t col = 0; col < grid.Cols(); ++col)
      table.setItem(row, col, ItemOf(grid.CellAt(row, col), font));
  }

  // The returned grid works on the table without owning it, so the caller keeps the table alive.
  auto lent = std::make_unique<TableWidgetFlexGrid>(&table);
  lent->setFixedModelRows(grid.FixedRows());
  for (int32_t col = 0; col < grid.Cols(); ++col) {
    lent->setColWidth(col, grid.ColWidth(col));
    lent->setColAlignment(col, grid.ColAlignment(col));
    lent->setMergeCol(col, grid.MergeCol(col));
  }
  for (int32_t row = 0; row < grid.Rows(); ++row) {
    // Only rows marked as merged get spans.
    if (!grid.MergeRow(row)) continue;
    lent->setMergeRow(row, true);
    SpanEqualNeighbours(grid, table, row);
  }
  table.setUpdatesEnabled(true);
  return lent;
}

}  // namespace gridkit::qtwidgets
