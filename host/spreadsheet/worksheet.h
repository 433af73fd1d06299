// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gridkit/host/spreadsheet/cell_area.h"
#include "gridkit/host/variant.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

class Worksheet;

// Horizontal and vertical alignment constants of the spreadsheet.
namespace xl {
inline constexpr int32_t kGeneral = 1;
inline constexpr int32_t kLeft = -4131;
inline constexpr int32_t kCenter = -4108;
inline constexpr int32_t kRight = -4152;
inline constexpr int32_t kTop = -4160;
inline constexpr int32_t kBottom = -4107;
}  // namespace xl

/// The font of a range; each setter applies to every cell of the range.
class GRIDKIT_HOST_EXPORT RangeFont {
 public:
  /// The font of an area of a sheet.
  RangeFont(Worksheet& sheet, const CellArea& area) : sheet_(&sheet), area_(area) {}
  /// Makes the area bold or not.
  void setBold(bool bold);
  /// Makes the area italic or not.
  void setItalic(bool italic);
  /// Sets the area's font size in points.
  void setSize(double points);
  /// Sets the area's font name.
  void setName(std::string_view name);
  /// Sets the area's text colour (OLE_COLOR).
  void setColor(uint32_t oleColor);

 private:
  Worksheet* sheet_;
  CellArea area_;
};

/// A range is a handle: a sheet and an area. It is cheap to copy.
class GRIDKIT_HOST_EXPORT Range {
 public:
  /// An area of a sheet.
  Range(Worksheet& sheet, const CellArea& area) : sheet_(&sheet), area_(area) {}

  /// The cells the range covers.
  const CellArea& Area() const { return area_; }

  /// Text taken as typed input.
  void setFormulaR1C1(std::string_view text);
  /// Gives every cell of the range the value; a text is taken as typed input.
  void setValue(const Variant& value);
  /// Gives the range a number format ("#,##0.00"; empty is General).
  void setNumberFormat(std::string_view format);
  /// The range's font.
  RangeFont Font() const { return RangeFont(*sheet_, area_); }
  /// Aligns the range across (xlLeft, xlCenter, xlRight, xlGeneral).
  void setHorizontalAlignment(int32_t code);
  /// Aligns the range down (xlTop, xlCenter, xlBottom).
  void setVerticalAlignment(int32_t code);
  /// The range shows as one cell holding the top-left cell's content. A
  /// range that meets merged ranges takes them in, as the spreadsheet does.
  void Merge();
  /// Whether any cell of the range belongs to a merged range (the
  /// spreadsheet's MergeCells, which is True or Null then).
  bool HasMergedCells() const;
  /// The whole columns of the range.
  Range EntireColumn() const;
  /// Fits the width of the range's columns to their content.
  void AutoFit();

 private:
  Worksheet* sheet_;
  CellArea area_;
};

/// A worksheet of the spreadsheet application and the range handles through
/// which the components set cells, formats, fonts, alignment and merges.
class GRIDKIT_HOST_EXPORT Worksheet {
 public:
  virtual ~Worksheet() = default;

  /// The sheet's name ("Sheet1").
  virtual std::string Name() const = 0;
  /// Makes the sheet the active one.
  virtual void Select() = 0;

  /// Raises error 1004 for a reference that names no range.
  host::Range Range(std::string_view reference) {
    return host::Range(*this, ParseReference(reference));
  }
  /// Whole columns by reference ("A:C").
  host::Range Columns(std::string_view reference) {
    return host::Range(*this, ParseReference(reference)).EntireColumn();
  }

  /// The range operations, addressed by area.
  virtual void SetFormulaR1C1(const CellArea& area, std::string_view text) = 0;
  /// Gives every cell of the area the value; a text is taken as typed input.
  virtual void SetValue(const CellArea& area, const Variant& value) = 0;
  /// Gives the area a number format.
  virtual void SetNumberFormat(const CellArea& area, std::string_view format) = 0;
  /// Makes the area bold or not.
  virtual void SetFontBold(const CellArea& area, bool bold) = 0;
  /// Makes the area italic or not.
  virtual void SetFontItalic(const CellArea& area, bool italic) = 0;
  /// Sets the area's font size in points.
  virtual void SetFontSize(const CellArea& area, double points) = 0;
  /// Sets the area's font name.
  virtual void SetFontName(const CellArea& area, std::string_view name) = 0;
  /// Sets the area's text colour (OLE_COLOR).
  virtual void SetFontColor(const CellArea& area, uint32_t oleColor) = 0;
  /// Aligns the area across.
  virtual void SetHorizontalAlignment(const CellArea& area, int32_t code) = 0;
  /// Aligns the area down.
  virtual void SetVerticalAlignment(const CellArea& area, int32_t code) = 0;
  /// Merges the area into one cell that keeps the top-left cell's value.
  virtual void Merge(const CellArea& area) = 0;
  /// Whether any cell of the area lies in a merged range.
  virtual bool HasMergedCells(const CellArea& area) const = 0;
  /// Fits the area's columns to the widest text they show.
  virtual void AutoFit(const CellArea& area) = 0;
};

}  // namespace gridkit::host
