// SPDX-License-Identifier: MIT
#pragma once
// The grid a command works on, from the source its options name: a JSON
// description (--grid), a CSV file (--csv) or an SQLite query (--sqlite with
// --query).

#include <string>

#include "command_line.h"
#include "gridkit/engine/grid/memory_flex_grid.h"

namespace gridkit::cli {

// Raises apps::UsageError unless exactly one source is given (--encoding goes with
// --csv only), apps::InputError when it cannot be read.
engine::MemoryFlexGrid LoadGridFromSource(const CommandOptions& options);

// The source as messages name it: its file, or the query and its database.
std::string GridSourceName(const CommandOptions& options);

}  // namespace gridkit::cli
