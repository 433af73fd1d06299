// SPDX-License-Identifier: MIT
#pragma once
// How wide a cell's text is drawn in the cell's font, in pixels at 96 dots
// per inch: what the spreadsheet fits a column to. A host with real fonts
// measures them; without one, each character counts as the widest digit of
// the font's size.

#include <cstddef>
#include <functional>
#include <string_view>

#include "gridkit/engine/seams.h"
#include "gridkit/engine/spreadsheet/cell_style.h"
#include "gridkit/engine_export.h"

namespace gridkit::engine {

using TextMeasure = std::function<double(std::string_view text, const CellStyle& font)>;

/// The default measure: seven pixels a character at 11 points (the widest
/// digit of the default font), in proportion to the size, a tenth wider bold.
GRIDKIT_ENGINE_EXPORT double EstimatedTextWidth(std::string_view text, const CellStyle& font);
/// The default measure of a text of so many characters.
GRIDKIT_ENGINE_EXPORT double EstimatedWidth(size_t characters, const CellStyle& font);

/// A column's width until it is set, in widths of the default font's widest
/// digit: eight digits and the margins.
inline constexpr double kStandardColumnWidth = 8.43;

/// The width in characters that AutoFit gives a column whose widest text is
/// textPixels wide: the text and a margin of three pixels, in widths of the
/// default font's widest digit (maxDigitPixels), to two decimals.
GRIDKIT_ENGINE_EXPORT double FittedColumnWidth(double textPixels, double maxDigitPixels);

}  // namespace gridkit::engine
