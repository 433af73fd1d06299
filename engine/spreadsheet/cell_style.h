// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gridkit/engine/seams.h"
#include "gridkit/engine_export.h"
#include "gridkit/host/spreadsheet/worksheet.h"

namespace gridkit::engine {

/// The look of a cell in the in-process spreadsheet, and the table that keeps each
/// distinct look once so that cells refer to it by number.
struct GRIDKIT_ENGINE_EXPORT CellStyle {
  /// The number format ("General", "#,##0.00", "d-MM-yyyy").
  std::string numberFormat = "General";
  /// The font's name.
  std::string fontName = "Calibri";
  /// The font's size in points.
  double fontSize = 11;
  /// Bold.
  bool bold = false;
  /// Italic.
  bool italic = false;
  bool hasFontColor = false;  ///< false: the automatic colour
  uint32_t fontColor = 0;     ///< OLE_COLOR
  /// Across: an xl:: alignment constant.
  int32_t horizontalAlignment = xl::kGeneral;
  /// Down: an xl:: alignment constant.
  int32_t verticalAlignment = xl::kBottom;

  bool operator==(const CellStyle&) const = default;
};

/// Hashes a style, for the style table.
struct GRIDKIT_ENGINE_EXPORT CellStyleHash {
  /// The style's hash.
  size_t operator()(const CellStyle& style) const;
};

/// One property of a style, for StyleTable::With.
enum class StyleProperty : uint8_t {
  NumberFormat,
  FontName,
  FontSize,
  Bold,
  Italic,
  FontColor,
  HorizontalAlignment,
  VerticalAlignment,
};

/// Every distinct look of a workbook's cells, kept once and referred to by number.
class GRIDKIT_ENGINE_EXPORT StyleTable {
 public:
  /// Style 0 is the default look of a new workbook.
  StyleTable();

  /// The id of the style, added when new.
  uint32_t Intern(const CellStyle& style);
  /// The style of an id.
  const CellStyle& Get(uint32_t id) const { return styles_[id]; }
  /// The number of distinct styles.
  size_t Count() const { return styles_.size(); }

  /// The id of the style that differs from `from` in one property: a number
  /// (bool, size, colour, alignment code) or, for the number format and the
  /// font name, a text. Recent changes are remembered, so that a cell-by-cell
  /// export looks a style up rather than building it again.
  uint32_t With(uint32_t from, StyleProperty property, double number, std::string_view text = {});

 private:
  struct Change {
    uint32_t from = UINT32_MAX;
    uint32_t to = 0;
    uint64_t key = 0;
    StyleProperty property{};
  };

  std::vector<CellStyle> styles_;
  std::unordered_map<CellStyle, uint32_t, CellStyleHash> ids_;
  std::vector<Change> recent_;
};

}  // namespace gridkit::engine
