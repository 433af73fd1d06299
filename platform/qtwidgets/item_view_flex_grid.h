// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QTableView>
#include <map>
#include <memory>
#include <set>

#include "gridkit/host/grid/flex_grid.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// What a flexible grid has and a view has not (fixed rows, merge flags,
/// column alignments, given widths) is kept with the view, so that every
/// adapter over the same view, one made later included, sees the same grid.
struct FlexViewState {
  /// Whether the view's column header is fixed row 0.
  bool headerRow = false;
  /// Whether the alignments were set through the grid.
  bool ownColAlignments = false;
  /// How many of the model's first rows are fixed.
  int32_t fixedModelRows = 0;
  /// The rows whose equal neighbouring texts merge.
  std::set<int32_t> mergeRows;
  /// The columns whose equal neighbouring texts merge.
  std::set<int32_t> mergeCols;
  /// The alignment codes set per column.
  std::map<int32_t, int16_t> colAlignments;
  /// The twips a column was given and the pixels they made: read back
  /// exactly while the view keeps that width.
  std::map<int32_t, std::pair<int32_t, int>> givenWidths;
};

/// A table view lent as a flexible grid: the cells are its model's, the
/// widths and scrolling its own. Qt has no fixed rows or merge flags, so the
/// application says which rows are fixed (the view's column header as row 0,
/// and any number of the model's first rows) and which rows and columns merge.
///
/// The current cell is the adapter's own while a component walks the grid:
/// the view's current index and scroll position follow once control returns
/// to the event loop, so that a walk costs no repaint or scroll per cell.
/// Moves the user makes in the view become the current cell at once.
///
/// The adapter reads the model the view has when it is made, and converts
/// widths at the view's logical resolution of that time.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT ItemViewFlexGrid : public host::FlexGrid {
 public:
  /// Lends the view (and its model) as a flexible grid; the view must outlive the adapter.
  explicit ItemViewFlexGrid(QTableView* view);
  ~ItemViewFlexGrid() override;
  ItemViewFlexGrid(const ItemViewFlexGrid&) = delete;
  ItemViewFlexGrid& operator=(const ItemViewFlexGrid&) = delete;

  ///@{
  /// The view's column header as fixed row 0, ahead of the model's rows
  /// (off by default).
  bool HeaderRow() const { return state_->headerRow; }
  void setHeaderRow(bool header);
  ///@}
  /// How many of the model's first rows are fixed (0 by default).
  void setFixedModelRows(int32_t rows);
  /// Column alignments as set, 9 (general) until set, instead of that of a
  /// column's first data cell (for a grid the kit fills itself).
  void setOwnColAlignments(bool own) { state_->ownColAlignments = own; }
  /// Sets whether equal neighbouring texts of the row merge.
  void setMergeRow(int32_t row, bool merge);
  /// Sets whether equal neighbouring texts down the column merge.
  void setMergeCol(int32_t col, bool merge);

  int32_t Rows() const override;
  void setRows(int32_t rows) override;
  int32_t Cols() const override;
  void setCols(int32_t cols) override;
  int32_t FixedRows() const override;

  int32_t Row() const override { return row_; }
  void setRow(int32_t row) override;
  int32_t Col() const override { return col_; }
  void setCol(int32_t col) override;

  std::string Text() const override;
  bool CellFontBold() const override;
  bool CellFontItalic() const override;
  uint32_t CellForeColor() const override;
  uint32_t CellBackColor() const override;
  void setCellAlignment(int16_t code) override;

  std::string TextMatrix(int32_t row, int32_t col) const override;
  void setTextMatrix(int32_t row, int32_t col, std::string text) override;
  /// Compares the cells' own strings, without making UTF-8 of each.
  int32_t FindRowStartingWith(int32_t col, std::string_view prefix, int32_t fromRow) const override;

  int32_t ColWidth(int32_t col) const override;
  void setColWidth(int32_t col, int32_t twips) override;
  int16_t ColAlignment(int32_t col) const override;
  void setColAlignment(int32_t col, int16_t code) override;

  bool MergeRow(int32_t row) const override;
  bool MergeCol(int32_t col) const override;

  int32_t TopRow() const override;
  void setTopRow(int32_t row) override;
  void setScrollTrack(bool track) override;

  void Clear() override;

  const host::StdFont& Font() const override;
  uint32_t ForeColor() const override;

  /// The view lent.
  QTableView* View() const { return view_; }

 protected:
  /// The view's model.
  QAbstractItemModel& Model() const;
  /// Rows of the model (the header row excluded) and columns; a table
  /// widget sets its counts, other models insert or remove at the end.
  virtual void ResizeModel(int32_t rows, int32_t cols);
  /// A cell's data by the model's row; a table widget reads its items.
  virtual QVariant CellData(int32_t modelRow, int32_t col, int role) const;

 private:
  class Follower;

  void CheckRow(int32_t row) const;
  void CheckCol(int32_t col) const;
  QVariant Data(int32_t row, int32_t col, int role) const;
  QVariant CurrentData(int role) const;
  const QVariant& CurrentFont() const;
  void SetData(int32_t row, int32_t col, const QVariant& value, int role);
  /// The view follows the current cell and top row when the event loop runs.
  void FollowLater();
  void Follow();
  void UserMoved(int modelRow, int col);

  QPointer<QTableView> view_;
  QPointer<QAbstractItemModel> model_;
  int dpi_ = 96;
  std::unique_ptr<Follower> follower_;
  static std::shared_ptr<FlexViewState> StateOf(QTableView& view);

  std::shared_ptr<FlexViewState> state_;
  int32_t row_ = 0;
  int32_t col_ = 0;
  int32_t topRow_ = -1;     ///< to show when the view follows
  int32_t topRowSet_ = -1;  ///< the last one set
  bool following_ = false;
  mutable host::StdFont font_;
  mutable QVariant currentFont_;
  mutable bool currentFontRead_ = false;
};

}  // namespace gridkit::qtwidgets
