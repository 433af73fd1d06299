// SPDX-License-Identifier: MIT
#pragma once
// The errors the grid controls raise for a row, column or item that is not
// there; the in-memory grids and the adapters of real ones raise the same.

#include "gridkit/host/error.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// Flexible grid.
GRIDKIT_HOST_EXPORT Error InvalidRowValue();
GRIDKIT_HOST_EXPORT Error InvalidColValue();
/// Data-bound grid.
GRIDKIT_HOST_EXPORT Error InvalidColumnIndex();
GRIDKIT_HOST_EXPORT Error InvalidRowNumber();
/// List view collections.
GRIDKIT_HOST_EXPORT Error IndexOutOfBounds();

}  // namespace gridkit::host
