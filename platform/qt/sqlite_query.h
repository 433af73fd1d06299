// SPDX-License-Identifier: MIT
#pragma once
// Running one query on an SQLite database through Qt SQL, read as a static
// table so that the record count is known.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gridkit/platform_qt_export.h"

namespace gridkit::qt {

/// The result of a query: its field names and rows of texts.
struct GRIDKIT_PLATFORM_QT_EXPORT QueryTable {
  /// The field names, in the query's order.
  std::vector<std::string> fieldNames;
  std::vector<std::vector<std::string>> rows;  ///< each value in its text form; NULL as ""
};

/// Raises host::Error when the database cannot be opened, the query fails or
/// would write (only reading is allowed), or it gives more than mostRows rows.
GRIDKIT_PLATFORM_QT_EXPORT QueryTable RunSqliteQuery(const std::string& databasePath,
                                                     const std::string& sql,
                                                     size_t mostRows = SIZE_MAX);

}  // namespace gridkit::qt
