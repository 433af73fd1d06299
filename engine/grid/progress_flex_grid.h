// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

#include "gridkit/engine_export.h"
#include "gridkit/host/grid/flex_grid.h"

namespace gridkit::engine {

/// A flexible grid lent to a component with its progress told: every call
/// passes to the grid itself, and the rows the component reads are counted
/// as far as the furthest reached, so that a host can move a progress bar
/// (Mirvalo) while an export or a report runs.
class GRIDKIT_ENGINE_EXPORT ProgressFlexGrid : public host::FlexGrid {
 public:
  /// Told (rows reached, the grid's rows) at the start, whenever another
  /// whole percent of the rows is reached (a hundred times at most), and at
  /// the end.
  using Progress = std::function<void(int32_t reached, int32_t rows)>;

  /// Lends grid, telling progress of the rows read.
  ProgressFlexGrid(host::FlexGrid& grid, Progress progress);

  ///@{
  /// Tells 0 of the grid's rows; Finish tells all of them.
  void Start();
  void Finish();
  ///@}

  int32_t Rows() const override { return grid_.Rows(); }
  void setRows(int32_t rows) override { grid_.setRows(rows); }
  int32_t Cols() const override { return grid_.Cols(); }
  void setCols(int32_t cols) override { grid_.setCols(cols); }
  int32_t FixedRows() const override { return grid_.FixedRows(); }
  int32_t Row() const override { return grid_.Row(); }
  void setRow(int32_t row) override;
  int32_t Col() const override { return grid_.Col(); }
  void setCol(int32_t col) override { grid_.setCol(col); }
  std::string Text() const override { return grid_.Text(); }
  bool CellFontBold() const override { return grid_.CellFontBold(); }
  bool CellFontItalic() const override { return grid_.CellFontItalic(); }
  uint32_t CellForeColor() const override { return grid_.CellForeColor(); }
  uint32_t CellBackColor() const override { return grid_.CellBackColor(); }
  void setCellAlignment(int16_t code) override { grid_.setCellAlignment(code); }
  std::string TextMatrix(int32_t row, int32_t col) const override;
  void setTextMatrix(int32_t row, int32_t col, std::string text) override {
    grid_.setTextMatrix(row, col, std::move(text));
  }
  int32_t ColWidth(int32_t col) const override { return grid_.ColWidth(col); }
  void setColWidth(int32_t col, int32_t twips) override { grid_.setColWidth(col, twips); }
  int16_t ColAlignment(int32_t col) const override { return grid_.ColAlignment(col); }
  void setColAlignment(int32_t col, int16_t code) override { grid_.setColAlignment(col, code); }
  bool MergeRow(int32_t row) const override { return grid_.MergeRow(row); }
  bool MergeCol(int32_t col) const override { return grid_.MergeCol(col); }
  int32_t TopRow() const override { return grid_.TopRow(); }
  void setTopRow(int32_t row) override { grid_.setTopRow(row); }
  void setScrollTrack(bool track) override { grid_.setScrollTrack(track); }
  void Clear() override { grid_.Clear(); }
  const host::StdFont& Font() const override { return grid_.Font(); }
  uint32_t ForeColor() const override { return grid_.ForeColor(); }

 private:
  void Reached(int32_t row) const;

  host::FlexGrid& grid_;
  Progress progress_;
  int32_t rows_ = 1;
  mutable int32_t reached_ = 0;
};

}  // namespace gridkit::engine
