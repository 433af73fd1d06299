// SPDX-License-Identifier: MIT
#pragma once
// A flexible grid from a table of texts whose first record is the header:
// that record becomes the one fixed row, and short records are padded with
// empty cells to the widest one.

#include <string>
#include <vector>

#include "gridkit/engine/grid/memory_flex_grid.h"

namespace gridkit::apps {

// Raises InputError, naming source, for a grid of more cells than gridkit reads.
engine::MemoryFlexGrid GridFromTable(std::vector<std::vector<std::string>> records,
                                     const std::string& source);

}  // namespace gridkit::apps
