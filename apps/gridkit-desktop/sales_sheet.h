// SPDX-License-Identifier: MIT
#pragma once
// The desktop's sales sheet: the orders of the sample database laid out as
// a sales department shows them, with a caption row over the quantities and
// amounts, a header row, a heading row per region, the orders, a total row
// per region and a grand total, in the group and total looks the report
// printer recognises.

#include <string>

#include "gridkit/engine/grid/memory_flex_grid.h"

namespace gridkit::desktop {

// The query the sheet reads its orders with.
inline constexpr const char* kSalesQuery =
    "SELECT id, region, product, order_date, ordered, shipped, returned, unit_price, revenue "
    "FROM sales ORDER BY id";

// Raises host::Error when the database cannot be read.
engine::MemoryFlexGrid SalesSheet(const std::string& databasePath);

// 1234.5 as "1,234.50".
std::string MoneyText(double amount);

}  // namespace gridkit::desktop
