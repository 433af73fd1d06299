// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/table_view_data_grid.h"

#include <QHeaderView>
#include <algorithm>

#include "gridkit/host/error.h"
#include "gridkit/host/grid/grid_errors.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"

namespace gridkit::qtwidgets {

TableViewDataGrid::TableViewDataGrid(QTableView* view) : view_(view) {
  if (!view || !view->model()) throw host::Error::Standard(host::err::kObjectNotSet);
  // The first record in view is whichever row sits at the viewport's top. rowAt gives -1 for an
  // empty view, which is clamped to 0.
  top_ = std::max(0, view->rowAt(0));
}

QAbstractItemModel& TableViewDataGrid::Model() const {
  // The QPointer reads as null once the view is destroyed, and every model access then throws.
  if (!view_ || !view_->model()) throw host::Error::Standard(host::err::kObjectNotSet);
  return *view_->model();
}

bool TableViewDataGrid::ColumnHeaders() const {
  return !view_->horizontalHeader()->isHidden();
}

int32_t TableViewDataGrid::Count() const {
  return Model().columnCount();
}

host::DataGridColumn& TableViewDataGrid::Item(int32_t index) {
  // A deque keeps the references handed out valid as it grows. For example, a first Item(3)
  // creates the columns for indexes 0 to 3.
  if (index < 0 || index >= Count()) throw host::Error::Standard(host::err::kSubscriptOutOfRange);
  // Column objects stay valid while the grid lives; one per index ever asked for.
  while (static_cast<int32_t>(columns_.size()) <= index)
    columns_.emplace_back(*this, static_cast<int32_t>(columns_.size()));
  return columns_[static_cast<size_t>(index)];
}

std::string TableViewDataGrid::Column::Caption() const {
  return qt::FromQString(grid_->Model().headerData(index_, Qt::Horizontal).toString());
}

int32_t TableViewDataGrid::Column::Width() const {
  const QTableView& view = *grid_->view_;
  if (view.isColumnHidden(index_)) return 0;
  // A hidden column reports 0. Otherwise the shown pixel width is converted with the view's DPI,
  // together with any twips kept in the header's kGivenTwipsRole.
  return TwipsOfShownWidth(view.columnWidth(index_), view.logicalDpiX(),
                           grid_->Model().headerData(index_, Qt::Horizontal, kGivenTwipsRole));
}

int16_t TableViewDataGrid::Column::Alignment() const {
  // The alignment the column's cells are shown with: the first record's,
  // else the header's; none is general.
  const QAbstractItemModel& model = grid_->Model();
  QVariant alignment = model.index(0, index_).data(Qt::TextAlignmentRole);
  if (!alignment.isValid())
    alignment = model.headerData(index_, Qt::Horizontal, Qt::TextAlignmentRole);
  if (!alignment.isValid()) return 3;
  return HorizontalAlignmentOf(Qt::Alignment(alignment.toInt()));
}

int32_t TableViewDataGrid::ApproxCount() const {
  QAbstractItemModel& model = Model();
  // Every batch is fetched so that rowCount is the full count, which can be slow for a large
  // query.
  while (model.canFetchMore(QModelIndex()))
    model.fetchMore(QModelIndex());
  return model.rowCount();
}

int32_t TableViewDataGrid::WindowRows() const {
  // The row height is at least one, so the division below can never be by zero.
  const int rowHeight = std::max(1, view_->verticalHeader()->defaultSectionSize());
  // A view not shown yet has not laid out its viewport: its room is its
  // height less its frame and its column header.
  int room = view_->viewport()->height();
  if (!view_->isVisible()) {
    const QHeaderView* header = view_->horizontalHeader();
    room = view_->height() - 2 * view_->frameWidth() -
           (header->isHidden() ? 0 : header->sizeHint().height());
  }
  // A partly shown row is not counted. For example, 200 pixels of room with rows 30 high gives 6.
  return std::max(1, room / rowHeight);
}

int32_t TableViewDataGrid::VisibleRows() const {
  // For example, 10 records with top_ at 7 and room for 6 gives 3. A top past the end gives 0.
  return std::max(0, std::min(WindowRows(), ApproxCount() - top_));
}

void TableViewDataGrid::setCol(int16_t col) {
  if (col < 0 || col >= Count()) throw host::InvalidColumnIndex();
  col_ = col;
}

void TableViewDataGrid::setRow(int16_t row) {
  // Rows are counted from the first record in view, not from the first record.
  if (row < 0 || row >= VisibleRows()) throw host::InvalidRowNumber();
  row_ = row;
}

std::string TableViewDataGrid::Text() const {
  // The count is taken again because the model may have shrunk since the row was set.
  if (top_ + row_ >= ApproxCount()) throw host::InvalidRowNumber();
  return qt::FromQString(Model().index(top_ + row_, col_).data(Qt::DisplayRole).toString());
}

void TableViewDataGrid::Scroll(int32_t /*cols*/, int32_t rows) {
  // For example, 20 records with room for 6 lets the top go no further than 14. The current row
  // goes back to 0, and PositionAtTop makes the view's first row match top_.
  const int32_t lastTop = std::max(0, ApproxCount() - WindowRows());
  top_ = std::clamp(top_ + rows, 0, lastTop);
  row_ = 0;
  const QModelIndex top = Model().index(top_, 0);
  if (top.isValid()) view_->scrollTo(top, QAbstractItemView::PositionAtTop);
}

const host::StdFont& TableViewDataGrid::Font() const {
  // The font is refreshed on each call, so the returned reference holds the latest font only until
  // the next call.
  font_ = StdFontOf(view_->font());
  return font_;
}

uint32_t TableViewDataGrid::ForeColor() const {
  return TextColourOf(*view_);
}

}  // namespace gridkit::qtwidgets
