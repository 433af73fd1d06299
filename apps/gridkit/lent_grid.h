#pragma once
// The grid as the chosen toolkit lends it to a component: the in-memory
// grid itself, or a QTableWidget filled from it, lent through its adapter.

#include <functional>

#include "gridkit/host/grid/flex_grid_model.h"
#include "toolkit_choice.h"

namespace gridkit::cli {

void WithLentGrid(Toolkit toolkit, host::FlexGridModel& grid,
                  const std::function<void(host::FlexGrid&)>& job);

}  // namespace gridkit::cli
