// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gridkit/engine/seams.h"
#include "gridkit/engine/spreadsheet/cell_style.h"
#include "gridkit/engine/spreadsheet/operation_log.h"
#include "gridkit/engine/spreadsheet/row_store.h"
#include "gridkit/engine/spreadsheet/text_measure.h"
#include "gridkit/engine_export.h"
#include "gridkit/host/regional/regional_settings.h"
#include "gridkit/host/spreadsheet/typed_input.h"
#include "gridkit/host/spreadsheet/worksheet.h"

namespace gridkit::engine {

/// What the sheets of one application share.
struct GRIDKIT_ENGINE_EXPORT SheetContext {
  /// The settings typed input is read under.
  const RegionalSettings* regional = nullptr;
  /// The workbook's styles.
  StyleTable* styles = nullptr;
  /// The application's operation log.
  OperationLog* log = nullptr;
  const TextMeasure* measure = nullptr;  ///< none or empty: estimated
  /// How many rows each sheet keeps in memory.
  SpillOptions spill = {};
};

/// One cell as a reader sees it.
struct GRIDKIT_ENGINE_EXPORT CellView {
  /// What the cell holds.
  CellKind kind = CellKind::Empty;
  double number = 0;      ///< number, date serial, or 1/0 for a Boolean
  std::string_view text;  ///< for text cells
  /// The cell's style id.
  uint32_t styleId = 0;
  /// The cell's style.
  const CellStyle* style = nullptr;
  bool coveredByMerge = false;  ///< inside a merged range, not its top-left cell
};

/// The in-process worksheet: typed cell values, each cell's style, whole-
/// column styles, merged ranges and fitted column widths. Cells are kept
/// densely per row so that every write is constant-time, and rows not used
/// for a while go to a spill file (see RowStore): a CellView's text stays
/// valid until the next call on the sheet.
class GRIDKIT_ENGINE_EXPORT InProcessWorksheet : public host::Worksheet {
 public:
  /// A sheet of this name; onSelect runs when it is selected.
  InProcessWorksheet(std::string name, SheetContext context, std::function<void()> onSelect = {});

  std::string Name() const override { return name_; }
  void Select() override;

  /// Gives the area typed input (a formula text is kept as text).
  void SetFormulaR1C1(const CellArea& area, std::string_view text) override;
  /// Gives every cell of the area the value; a text is taken as typed input.
  void SetValue(const CellArea& area, const Variant& value) override;
  /// Gives the area a number format.
  void SetNumberFormat(const CellArea& area, std::string_view format) override;
  /// Makes the area bold or not.
  void SetFontBold(const CellArea& area, bool bold) override;
  /// Makes the area italic or not.
  void SetFontItalic(const CellArea& area, bool italic) override;
  /// Sets the area's font size in points.
  void SetFontSize(const CellArea& area, double points) override;
  /// Sets the area's font name.
  void SetFontName(const CellArea& area, std::string_view name) override;
  /// Sets the area's text colour (OLE_COLOR).
  void SetFontColor(const CellArea& area, uint32_t oleColor) override;
  /// Aligns the area across.
  void SetHorizontalAlignment(const CellArea& area, int32_t code) override;
  /// Aligns the area down.
  void SetVerticalAlignment(const CellArea& area, int32_t code) override;
  /// Merges the area into one cell that keeps the top-left cell's value.
  void Merge(const CellArea& area) override;
  /// Whether any cell of the area lies in a merged range.
  bool HasMergedCells(const CellArea& area) const override;
  /// Fits the area's columns to the widest text they show.
  void AutoFit(const CellArea& area) override;

  /// Reading back.
  CellView Cell(int32_t row, int32_t col) const;
  /// The last row that holds a stored cell (0 when none).
  int32_t LastRow() const { return rows_.RowCount(); }
  /// The last column that holds a stored cell (0 when none).
  int32_t LastColumn() const { return rows_.LongestRow(); }
  /// Number of stored cells in a row (cells beyond are empty and unstyled).
  int32_t RowLength(int32_t row) const;
  /// The merged ranges, in the order merged.
  const std::vector<CellArea>& Merges() const { return merges_; }
  /// The style of a whole column, and whether one was set.
  uint32_t ColumnStyleId(int32_t col) const;
  /// The style of a whole column.
  const CellStyle& ColumnStyle(int32_t col) const;
  /// The number of columns with a style of their own.
  int32_t StyledColumnCount() const { return static_cast<int32_t>(columnStyles_.size()); }
  /// A width fitted by AutoFit, in characters of the default font's widest
  /// digit: the widest text the column displays, in its cell's font. A
  /// column never fitted is as wide as its typed numbers and dates need, as
  /// a spreadsheet widens a column still at the standard width on entry;
  /// none when the standard width shows them all.
  std::optional<double> ColumnWidth(int32_t col) const;
  /// The workbook's styles.
  const StyleTable& Styles() const { return *context_.styles; }
  /// Whether rows of the sheet have gone to a spill file.
  bool Spilled() const { return rows_.Spilled(); }

 private:
  template <class Apply>
  void ForEachCell(const CellArea& area, Apply&& apply);
  void ChangeStyle(const CellArea& area, StyleProperty property, double number,
                   std::string_view text = {});
  StoredCell& At(int32_t row, int32_t col) { return rows_.At(row, col, columnStyles_); }
  void StoreInput(int32_t row, StoredCell& cell, const TypedInput& input, std::string_view text);
  /// Text assigned to FormulaR1C1 or Value, taken as typed input.
  void StoreTypedText(const CellArea& area, std::string_view text, std::string_view property);
  /// Whether texts are measured in real fonts rather than estimated.
  bool Measuring() const { return context_.measure != nullptr && *context_.measure; }
  double TextWidth(std::string_view text, const CellStyle& font) const;
  double DigitPixels() const;
  /// Widens the area's columns that are still at the standard width to show
  /// the number or date just typed into them.
  void WidenForEntry(const CellArea& area);
  /// The column width a number or date cell needs; 0 when the standard width
  /// shows it.
  double EntryWidth(const CellView& cell);
  bool InWideMerge(int32_t row, int32_t col) const;
  bool Logging() const { return context_.log->Enabled(); }
  void Log(const CellArea& area, std::string_view what);

  std::string name_;
  SheetContext context_;
  std::function<void()> onSelect_;
  std::vector<uint32_t> columnStyles_;
  RowStore rows_;
  std::vector<std::optional<double>> columnWidths_;   ///< set by AutoFit
  std::vector<std::optional<double>> enteredWidths_;  ///< widened on entry
  mutable std::optional<double> digitPixels_;
  /// Widths of recently typed values: a column of dates or amounts repeats
  /// the same few, and showing and measuring each again is most of an entry.
  struct EntryWidthMemo {
    uint64_t bits = 0;
    uint32_t style = UINT32_MAX;
    CellKind kind = CellKind::Empty;
    double needed = 0;
  };
  std::vector<EntryWidthMemo> entryWidths_;
  /// Unmeasured, a grouped number's width follows from its length.
  struct GroupedWidthMemo {
    uint32_t style = UINT32_MAX;
    size_t length = 0;
    double needed = 0;
  };
  std::array<GroupedWidthMemo, 32> groupedWidths_;
  std::vector<CellArea> merges_;
};

}  // namespace gridkit::engine
