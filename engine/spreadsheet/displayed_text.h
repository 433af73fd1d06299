// SPDX-License-Identifier: MIT
#pragma once
// The text a cell shows in its number format, as a spreadsheet displays it:
// grouped and fixed-decimal numbers, percentages, scientific numbers, dates
// and times in the format's pattern, TRUE and FALSE, texts as they stand.
// General numbers show their plain text form.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "gridkit/engine/seams.h"
#include "gridkit/engine_export.h"
#include "gridkit/host/regional/regional_settings.h"
#include "gridkit/host/spreadsheet/typed_input.h"

namespace gridkit::engine {

/// The text a cell shows in its number format.
GRIDKIT_ENGINE_EXPORT std::string DisplayedText(CellKind kind, double number, std::string_view text,
                                                std::string_view numberFormat,
                                                const RegionalSettings& regional);

/// The length of the text a number shows in a grouped format ("#,##0" with
/// up to three decimals), told from its size without printing it; none for
/// other cells and formats, and near a power of ten, where rounding decides.
GRIDKIT_ENGINE_EXPORT std::optional<size_t> GroupedTextLength(CellKind kind, double number,
                                                              std::string_view numberFormat);

}  // namespace gridkit::engine
