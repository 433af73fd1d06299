// SPDX-License-Identifier: MIT
#include "gridkit/apps/common/grid_sqlite_loader.h"

#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/grid_from_table.h"
#include "gridkit/apps/common/input_limits.h"
#include "gridkit/host/error.h"
#include "gridkit/platform/qt/sqlite_query.h"

namespace gridkit::apps {

// The query is capped at kMostGridRows - 1 records so that the field names still fit as the first
// row. A failure of the database or of the query becomes an InputError naming the database.
engine::MemoryFlexGrid LoadGridSqlite(const std::string& databasePath, const std::string& sql) {
  qt::QueryTable table;
  try {
    // The field names take the first row.
    table = qt::RunSqliteQuery(databasePath, sql, kMostGridRows - 1);
  } catch (const host::Error& error) {
    throw InputError("cannot query database " + databasePath + ": " + error.Description());
  }
  // The column count is checked on the field names before any row is moved, and GridFromTable then
  // checks the cells.
  CheckGridCols(static_cast<int64_t>(table.fieldNames.size()), databasePath);
  std::vector<std::vector<std::string>> records;
  // The reservation is one more than the rows, to hold the field names.
  records.reserve(table.rows.size() + 1);
  records.push_back(std::move(table.fieldNames));
  for (auto& row : table.rows)
    records.push_back(std::move(row));
  return GridFromTable(std::move(records), databasePath);
}

}  // namespace gridkit::apps
