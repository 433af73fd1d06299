// SPDX-License-Identifier: MIT
#pragma once
// Shows an in-memory grid in a QTableWidget, cell for cell (texts, bold,
// italic, colours), with its column widths and alignments, its font, its
// first rows as fixed rows and its merge flags (equal neighbours of a
// merged row shown spanned); the adapter returned lends the table back as
// the same grid.

#include <QTableWidget>
#include <memory>

#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/platform/qtwidgets/table_widget_flex_grid.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

GRIDKIT_PLATFORM_QTWIDGETS_EXPORT std::unique_ptr<TableWidgetFlexGrid> ShowInTableWidget(
    const engine::MemoryFlexGrid& grid, QTableWidget& table);

}  // namespace gridkit::qtwidgets
