// SPDX-License-Identifier: MIT
#include "demo_sources.h"

namespace gridkit::cli {

namespace {

// A flexible grid's alignment code as a list's or data grid's: 1 right,
// 2 centre, 0 left.
int16_t HorizontalOf(int16_t colAlignment) {
  if (colAlignment >= 6 && colAlignment <= 8) return 1;
  if (colAlignment >= 3 && colAlignment <= 5) return 2;
  return 0;
}

constexpr int32_t kHiddenTwips = 15;

int32_t HeaderRow(const engine::MemoryFlexGrid& grid) {
  return grid.FixedRows() > 0 ? grid.FixedRows() - 1 : 0;
}

}  // namespace

std::unique_ptr<engine::MemoryListView> SampleAsListView(const engine::MemoryFlexGrid& grid) {
  auto list = std::make_unique<engine::MemoryListView>();
  list->setFont(grid.Font());
  const int32_t header = HeaderRow(grid);
  for (int32_t c = 0; c < grid.Cols(); ++c) {
    list->AddColumn(grid.CellAt(header, c).text, grid.ColWidth(c),
                    HorizontalOf(grid.ColAlignment(c)));
  }
  for (int32_t r = grid.FixedRows(); r < grid.Rows() && grid.Cols() > 0; ++r) {
    engine::MemoryListItem& item = list->AddItem(grid.CellAt(r, 0).text);
    item.setBold(grid.CellAt(r, 0).bold);
    // A row the grid shows merged (a group heading) shows its text once, in
    // its first column that is not hidden.
    bool shown = grid.ColWidth(0) > kHiddenTwips;
    for (int32_t c = 1; c < grid.Cols(); ++c) {
      const bool once = grid.MergeRow(r) && (shown || grid.ColWidth(c) <= kHiddenTwips);
      item.AddSubItem(once ? std::string() : grid.CellAt(r, c).text);
      shown = shown || grid.ColWidth(c) > kHiddenTwips;
    }
  }
  return list;
}

SampleDataGrid SampleAsDataGrid(const engine::MemoryFlexGrid& grid) {
  std::vector<engine::DataGridColumnInfo> columns;
  const int32_t header = HeaderRow(grid);
  for (int32_t c = 0; c < grid.Cols(); ++c) {
    columns.push_back(
        {grid.CellAt(header, c).text, grid.ColWidth(c), HorizontalOf(grid.ColAlignment(c))});
  }
  std::vector<std::vector<std::string>> records;
  print::StrTotalArray totals;
  for (int32_t r = grid.FixedRows(); r < grid.Rows() && grid.Cols() > 0; ++r) {
    std::vector<std::string> texts;
    for (int32_t c = 0; c < grid.Cols(); ++c)
      texts.push_back(grid.CellAt(r, c).text);
    // Group headings and totals are the grid's bold rows; the last, when
    // bold, is the report's totals row.
    const bool bold = grid.CellAt(r, 0).bold || (grid.Cols() > 1 && grid.CellAt(r, 1).bold);
    if (r + 1 == grid.Rows() && bold) {
      totals.Items = std::move(texts);
    } else if (!bold) {
      records.push_back(std::move(texts));
    }
  }
  totals.Items.resize(static_cast<size_t>(grid.Cols()));
  SampleDataGrid sample{engine::MemoryDataGrid(std::move(columns), std::move(records), 20), totals};
  sample.grid.setFont(grid.Font());
  return sample;
}

}  // namespace gridkit::cli
