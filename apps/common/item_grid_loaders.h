// SPDX-License-Identifier: MIT
#pragma once
// A data-bound grid or a list view from a JSON description or an SQLite
// query.
//
// Data grid:
//   { "columns": [{"caption": "Name", "width": 1440, "alignment": 0}],
//     "records": [["Tea"], ["Coffee"]], "visibleRows": 20,
//     "columnHeaders": true, "clampsScroll": true,
//     "font": {"name": "Arial", "size": 8}, "foreColor": 2147483656 }
// List view:
//   { "columnHeaders": [{"text": "Name", "width": 1440, "alignment": 0}],
//     "items": [{"text": "Tea", "subItems": ["12.50"], "bold": false,
//                "foreColor": 2147483656,
//                "subItemStyles": [{"bold": true, "foreColor": 255}]}],
//     "font": {"name": "Arial", "size": 8} }
//
// Every key is optional: columns are 1440 twips wide and left-aligned,
// captions and texts empty, 20 visible rows, headers shown, scrolling stops
// once the last records fill the view, Arial 8, and every colour the window
// text colour (0x80000008).
//
// From SQLite the field names become the captions or header texts, every
// column 1440 twips wide and left-aligned.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gridkit/engine/grid/memory_data_grid.h"
#include "gridkit/engine/grid/memory_list_view.h"

namespace gridkit::apps {

inline constexpr int32_t kDefaultVisibleRows = 20;

// Raise InputError naming the file and the offending key.
engine::MemoryDataGrid ReadDataGridJson(std::string_view text, const std::string& name);
// visibleRows, when given, replaces the file's "visibleRows".
engine::MemoryDataGrid LoadDataGridJson(const std::string& path,
                                        std::optional<int32_t> visibleRows = std::nullopt);
std::unique_ptr<engine::MemoryListView> ReadListViewJson(std::string_view text,
                                                         const std::string& name);
std::unique_ptr<engine::MemoryListView> LoadListViewJson(const std::string& path);

// Raise InputError naming the database when it cannot be queried.
engine::MemoryDataGrid LoadDataGridSqlite(const std::string& databasePath, const std::string& sql,
                                          int32_t visibleRows);
std::unique_ptr<engine::MemoryListView> LoadListViewSqlite(const std::string& databasePath,
                                                           const std::string& sql);

}  // namespace gridkit::apps
