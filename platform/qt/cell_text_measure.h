// SPDX-License-Identifier: MIT
#pragma once
// The spreadsheet's text measure in real fonts: a cell's text drawn in its
// font at 96 dots per inch, as the spreadsheet lays out a column. Calibri,
// the default font of a workbook, resolves to its metric-compatible Carlito.
// It needs a Qt GUI session while it measures.

#include "gridkit/engine/spreadsheet/text_measure.h"
#include "gridkit/platform_qt_export.h"

namespace gridkit::qt {

GRIDKIT_PLATFORM_QT_EXPORT engine::TextMeasure CellTextMeasure();

}  // namespace gridkit::qt
