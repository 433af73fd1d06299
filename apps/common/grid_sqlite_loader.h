// SPDX-License-Identifier: MIT
#pragma once
// A flexible grid from an SQLite query: the field names are the one fixed
// row, each record a data row.

#include <string>

#include "gridkit/engine/grid/memory_flex_grid.h"

namespace gridkit::apps {

// Raises InputError, naming the database, when it cannot be opened or the
// query fails.
engine::MemoryFlexGrid LoadGridSqlite(const std::string& databasePath, const std::string& sql);

}  // namespace gridkit::apps
