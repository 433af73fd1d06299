// SPDX-License-Identifier: MIT
#pragma once
// A flexible grid from a CSV file: the first record is the one fixed row.

#include <string>

#include "gridkit/engine/grid/memory_flex_grid.h"

namespace gridkit::apps {

// Raises InputError, naming the file, when it cannot be read.
// encoding: empty for UTF-8, else one that --encoding names (latin1, cp1252,
// utf-16), converted to UTF-8 first.
engine::MemoryFlexGrid LoadGridCsv(const std::string& path, const std::string& encoding = {});

}  // namespace gridkit::apps
