// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/item_view_flex_grid.h"

#include <QBrush>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "gridkit/host/control/raise_event.h"
#include "gridkit/host/error.h"
#include "gridkit/host/grid/grid_errors.h"
#include "gridkit/host/text/utf8.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"

// Registering the shared state type lets it be stored in a QVariant, which is how StateOf keeps it
// as a property of the view.
Q_DECLARE_METATYPE(std::shared_ptr<gridkit::qtwidgets::FlexViewState>)

namespace gridkit::qtwidgets {

namespace {

// Returns 0 when the role holds nothing or an empty brush. Otherwise it converts the colour shown,
// passing along the value stored under the given role.
uint32_t OwnColour(const QVariant& value, const QVariant& given) {
  if (!value.isValid()) return 0;
  if (value.canConvert<QBrush>()) {
    const QBrush brush = value.value<QBrush>();
    if (brush.style() == Qt::NoBrush) return 0;
    return OleColorOfShown(brush.color(), given);
  }
  return value.canConvert<QColor>() ? OleColorOfShown(value.value<QColor>(), given) : 0;
}

}  // namespace

// The view's side: the deferred follow, and the user's moves, clicks and
// typed characters raised as the grid's events.
class ItemViewFlexGrid::Follower : public QObject {
 public:
  explicit Follower(ItemViewFlexGrid& grid) : grid_(grid) {
    // A single-shot timer with zero interval fires once control returns to the event loop.
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { grid_.Follow(); });
  }
  void Start() {
    // A running timer is left alone, so 100 setRow calls in one walk still lead to a single
    // Follow.
    if (!timer_.isActive()) timer_.start();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && grid_.events.KeyPress) {
      const QString text = static_cast<QKeyEvent*>(event)->text();
      // Only characters coded 8 or above are raised. If the code is 0 after the event, the filter
      // returns true and the view never sees the key.
      if (!text.isEmpty() && text.front().unicode() >= 8) {
        auto ascii = static_cast<int16_t>(text.front().unicode());
        host::RaiseEvent(grid_.events.KeyPress, ascii);
        if (ascii == 0) return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  ItemViewFlexGrid& grid_;
  QTimer timer_;
};

// The state lives as a dynamic property on the view. The first adapter creates it; every later
// adapter over the same view gets the same shared object, and the view's copy keeps it alive after
// any adapter goes.
std::shared_ptr<FlexViewState> ItemViewFlexGrid::StateOf(QTableView& view) {
  constexpr const char* kState = "gridkit_flex_grid_state";
  auto state = view.property(kState).value<std::shared_ptr<FlexViewState>>();
  if (!state) {
    state = std::make_shared<FlexViewState>();
    view.setProperty(kState, QVariant::fromValue(state));
  }
  return state;
}

ItemViewFlexGrid::ItemViewFlexGrid(QTableView* view)
    : view_(view), follower_(std::make_unique<Follower>(*this)) {
  // follower_ is already built when this throws, and is destroyed with the half-made adapter.
  if (!view || !view->model()) throw host::Error::Standard(host::err::kObjectNotSet);
  state_ = StateOf(*view);
  model_ = view->model();
  // The model and resolution are captured once here; later changes to the view's model or
  // resolution are not seen.
  dpi_ = view->logicalDpiX();
  view->installEventFilter(follower_.get());
  // Moves made by Follow itself are ignored while following_ is set, so the adapter's own
  // positioning is not raised back as a user move. The connections use follower_ as context, so
  // they end when it is destroyed.
  QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged, follower_.get(),
                   [this](const QModelIndex& current) {
                     if (!following_ && current.isValid())
                       UserMoved(current.row(), current.column());
                   });
  QObject::connect(view, &QAbstractItemView::clicked, follower_.get(), [this] {
    if (events.Click) events.Click();
  });
  const QModelIndex current = view->currentIndex();
  if (current.isValid()) {
    row_ = current.row();
    col_ = current.column();
  }
}

ItemViewFlexGrid::~ItemViewFlexGrid() {
  // view_ is null once the view is destroyed, and then there is no filter to remove.
  if (view_) view_->removeEventFilter(follower_.get());
}

QAbstractItemModel& ItemViewFlexGrid::Model() const {
  // model_ becomes null when the model is deleted, and every cell access then raises
  // kObjectNotSet.
  if (!model_) throw host::Error::Standard(host::err::kObjectNotSet);
  return *model_;
}

void ItemViewFlexGrid::setHeaderRow(bool header) {
  if (header == state_->headerRow) return;
  state_->headerRow = header;
  // Shifting by one keeps the same cell current, and Rows() already counts the new header state.
  // With 5 model rows, turning the header on moves row 4 to 5, within the range 0..5.
  row_ = std::clamp(row_ + (header ? 1 : -1), 0, std::max(0, Rows() - 1));
}

void ItemViewFlexGrid::setFixedModelRows(int32_t rows) {
  // The fixed count must lie between 0 and the model's current row count.
  if (rows < 0 || rows > Model().rowCount())
    throw host::Error::Standard(host::err::kInvalidPropertyValue);
  state_->fixedModelRows = rows;
}

void ItemViewFlexGrid::setMergeRow(int32_t row, bool merge) {
  CheckRow(row);
  if (merge) {
    // Repeating a flag is harmless because the rows are kept in a set.
    state_->mergeRows.insert(row);
  } else {
    state_->mergeRows.erase(row);
  }
}

void ItemViewFlexGrid::setMergeCol(int32_t col, bool merge) {
  CheckCol(col);
  if (merge) {
    state_->mergeCols.insert(col);
  } else {
    state_->mergeCols.erase(col);
  }
}

int32_t ItemViewFlexGrid::Rows() const {
  return (state_->headerRow ? 1 : 0) + Model().rowCount();
}

int32_t ItemViewFlexGrid::Cols() const {
  return Model().columnCount();
}

int32_t ItemViewFlexGrid::FixedRows() const {
  // The fixed model rows are capped at the model's current size, so rows removed later never leave
  // more fixed rows than rows. With 3 fixed rows and 2 model rows, FixedRows is 2, or 3 with the
  // header.
  return (state_->headerRow ? 1 : 0) + std::min(state_->fixedModelRows, Model().rowCount());
}

void ItemViewFlexGrid::ResizeModel(int32_t rows, int32_t cols) {
  QAbstractItemModel& model = Model();
  // Rows and columns are inserted and removed only at the end. A model that refuses leaves a count
  // wrong, and the call throws, keeping any change already made.
  if (model.rowCount() < rows) model.insertRows(model.rowCount(), rows - model.rowCount());
  if (model.rowCount() > rows) model.removeRows(rows, model.rowCount() - rows);
  if (model.columnCount() < cols) {
    model.insertColumns(model.columnCount(), cols - model.columnCount());
  }
  if (model.columnCount() > cols) model.removeColumns(cols, model.columnCount() - cols);
  if (model.rowCount() != rows || model.columnCount() != cols) {
    throw host::Error::Standard(host::err::kInvalidPropertyValue);
  }
}

void ItemViewFlexGrid::setRows(int32_t rows) {
  if (rows < FixedRows()) throw host::Error::Standard(host::err::kInvalidPropertyValue);
  // The header row is not a model row: 10 rows with the header gives 9 model rows. The current row
  // is then pulled back into range.
  ResizeModel(rows - (state_->headerRow ? 1 : 0), Cols());
  row_ = std::min(row_, std::max(0, Rows() - 1));
}

void ItemViewFlexGrid::setCols(int32_t cols) {
  if (cols < 0) throw host::Error::Standard(host::err::kInvalidPropertyValue);
  ResizeModel(Model().rowCount(), cols);
  // With 0 columns the current column becomes 0.
  col_ = std::min(col_, std::max(0, cols - 1));
}

void ItemViewFlexGrid::CheckRow(int32_t row) const {
  if (row < 0 || row >= Rows()) throw host::InvalidRowValue();
}

void ItemViewFlexGrid::CheckCol(int32_t col) const {
  if (col < 0 || col >= Cols()) throw host::InvalidColValue();
}

QVariant ItemViewFlexGrid::Data(int32_t row, int32_t col, int role) const {
  CheckRow(row);
  CheckCol(col);
  const QAbstractItemModel& model = Model();
  if (state_->headerRow) {
    // With the header on, row 0 reads the header, and every other row maps one model row down.
    if (row == 0) return model.headerData(col, Qt::Horizontal, role);
    --row;
  }
  return CellData(row, col, role);
}

QVariant ItemViewFlexGrid::CellData(int32_t modelRow, int32_t col, int role) const {
  // An index outside the model is invalid, and its data is an empty QVariant.
  return Model().index(modelRow, col).data(role);
}

void ItemViewFlexGrid::SetData(int32_t row, int32_t col, const QVariant& value, int role) {
  CheckRow(row);
  CheckCol(col);
  // Any write may change the current cell's font, so the cached font is dropped.
  currentFontRead_ = false;
  QAbstractItemModel& model = Model();
  if (state_->headerRow) {
    if (row == 0) {
      model.setHeaderData(col, Qt::Horizontal, value, role);
      return;
    }
    --row;
  }
  model.setData(model.index(row, col), value, role);
}

void ItemViewFlexGrid::setRow(int32_t row) {
  CheckRow(row);
  row_ = row;
  currentFontRead_ = false;
  FollowLater();
  // RowColChange is raised at once on every set, even to the same row; the view itself moves only
  // later.
  if (events.RowColChange) events.RowColChange();
}

void ItemViewFlexGrid::setCol(int32_t col) {
  CheckCol(col);
  col_ = col;
  currentFontRead_ = false;
  FollowLater();
  if (events.RowColChange) events.RowColChange();
}

// The current cell was checked when it was set; a cell the model has lost
// since reads as empty.
QVariant ItemViewFlexGrid::CurrentData(int role) const {
  if (state_->headerRow && row_ == 0) return Model().headerData(col_, Qt::Horizontal, role);
  return CellData(row_ - (state_->headerRow ? 1 : 0), col_, role);
}

// A walk asks for bold and italic one after the other: the font is read once.
const QVariant& ItemViewFlexGrid::CurrentFont() const {
  // The cache is cleared by setRow, setCol, SetData and UserMoved.
  if (!currentFontRead_) {
    currentFont_ = CurrentData(Qt::FontRole);
    currentFontRead_ = true;
  }
  return currentFont_;
}

std::string ItemViewFlexGrid::Text() const {
  return qt::FromQString(CurrentData(Qt::DisplayRole).toString());
}

bool ItemViewFlexGrid::CellFontBold() const {
  const QVariant& font = CurrentFont();
  // A cell with no font of its own reads as not bold.
  return font.isValid() && font.value<QFont>().bold();
}

bool ItemViewFlexGrid::CellFontItalic() const {
  const QVariant& font = CurrentFont();
  return font.isValid() && font.value<QFont>().italic();
}

uint32_t ItemViewFlexGrid::CellForeColor() const {
  return OwnColour(CurrentData(Qt::ForegroundRole), CurrentData(kGivenForeColorRole));
}

uint32_t ItemViewFlexGrid::CellBackColor() const {
  return OwnColour(CurrentData(Qt::BackgroundRole), CurrentData(kGivenBackColorRole));
}

void ItemViewFlexGrid::setCellAlignment(int16_t code) {
  // This affects the current cell only, not the column's stored alignment.
  SetData(row_, col_, QVariant::fromValue(QtAlignmentOfFlex(code)), Qt::TextAlignmentRole);
}

std::string ItemViewFlexGrid::TextMatrix(int32_t row, int32_t col) const {
  return qt::FromQString(Data(row, col, Qt::DisplayRole).toString());
}

int32_t ItemViewFlexGrid::FindRowStartingWith(int32_t col, std::string_view prefix,
                                              int32_t fromRow) const {
  // Only valid UTF-8 has the same prefixes as its UTF-16.
  if (!host::IsValidText(prefix)) return FlexGrid::FindRowStartingWith(col, prefix, fromRow);
  const QString wanted = QString::fromUtf8(prefix.data(), static_cast<qsizetype>(prefix.size()));
  const int32_t rows = Rows();
  for (int32_t r = std::max(fromRow, 0); r < rows; ++r) {
    if (Data(r, col, Qt::DisplayRole).toString().startsWith(wanted)) return r;
  }
  return -1;
}

void ItemViewFlexGrid::setTextMatrix(int32_t row, int32_t col, std::string text) {
  SetData(row, col, qt::ToQString(text), Qt::EditRole);
  // A column given an alignment keeps it in cells filled later.
  const auto aligned = state_->colAlignments.find(col);
  // Code 9 and fixed rows are skipped, so a general column and header cells keep their own
  // alignment.
  if (aligned != state_->colAlignments.end() && row >= FixedRows() && aligned->second != 9) {
    SetData(row, col, QVariant::fromValue(QtAlignmentOfFlex(aligned->second)),
            Qt::TextAlignmentRole);
  }
}

int32_t ItemViewFlexGrid::ColWidth(int32_t col) const {
  CheckCol(col);
  // A hidden column is 0 pixels wide.
  const int pixels = view_->columnWidth(col);
  if (pixels == 0) return 0;
  const auto given = state_->givenWidths.find(col);
  // The given twips come back exactly while the view keeps the pixel width they made. If the user
  // resizes the column, the width is converted from pixels instead.
  if (given != state_->givenWidths.end() && given->second.second == pixels)
    return given->second.first;
  return PixelsToTwips(pixels, dpi_);
}

void ItemViewFlexGrid::setColWidth(int32_t col, int32_t twips) {
  CheckCol(col);
  // Widths are clamped to 0..kWidestColWidth; 0 hides the column and leaves its recorded given
  // width as it was.
  twips = std::clamp(twips, 0, host::kWidestColWidth);
  view_->setColumnHidden(col, twips <= 0);
  if (twips <= 0) return;
  const int pixels = std::max(1, TwipsToPixels(twips, dpi_));
  // A narrow column the grid was given stays as narrow as that.
  QHeaderView* header = view_->horizontalHeader();
  // The header's minimum is only ever lowered, never raised back.
  if (pixels < header->minimumSectionSize()) header->setMinimumSectionSize(pixels);
  view_->setColumnWidth(col, pixels);
  state_->givenWidths[col] = {twips, pixels};
}

int16_t ItemViewFlexGrid::ColAlignment(int32_t col) const {
  CheckCol(col);
  const auto aligned = state_->colAlignments.find(col);
  if (aligned != state_->colAlignments.end()) return aligned->second;
  // With own alignments, an unset column reads 9 instead of taking its first data cell's
  // alignment.
  if (state_->ownColAlignments) return 9;
  // The column's alignment is that of its first data cell.
  const int32_t first = FixedRows();
  if (first >= Rows()) return 9;
  const QVariant alignment = Data(first, col, Qt::TextAlignmentRole);
  if (!alignment.isValid()) return 9;
  return FlexAlignmentOf(Qt::Alignment(alignment.toInt()));
}

void ItemViewFlexGrid::setColAlignment(int32_t col, int16_t code) {
  CheckCol(col);
  state_->colAlignments[col] = code;
  // Code 9 writes an empty QVariant, which removes the alignment of every data row; fixed rows are
  // left alone.
  const QVariant alignment = code == 9 ? QVariant() : QVariant::fromValue(QtAlignmentOfFlex(code));
  for (int32_t row = FixedRows(); row < Rows(); ++row)
    SetData(row, col, alignment, Qt::TextAlignmentRole);
}

bool ItemViewFlexGrid::MergeRow(int32_t row) const {
  CheckRow(row);
  return state_->mergeRows.count(row) != 0;
}

bool ItemViewFlexGrid::MergeCol(int32_t col) const {
  CheckCol(col);
  return state_->mergeCols.count(col) != 0;
}

int32_t ItemViewFlexGrid::TopRow() const {
  // The user's scrolling does not change this: it gives the last row set, else the first non-fixed
  // row.
  return topRowSet_ >= 0 ? topRowSet_ : FixedRows();
}

void ItemViewFlexGrid::setTopRow(int32_t row) {
  CheckRow(row);
  topRow_ = row;
  // topRow_ is used up by the next Follow, while topRowSet_ stays for reading back.
  topRowSet_ = row;
  FollowLater();
}

void ItemViewFlexGrid::setScrollTrack(bool track) {
  // With tracking off, the view scrolls only when the slider is released.
  view_->verticalScrollBar()->setTracking(track);
  view_->horizontalScrollBar()->setTracking(track);
}

void ItemViewFlexGrid::Clear() {
  for (int32_t row = 0; row < Rows(); ++row) {
    for (int32_t col = 0; col < Cols(); ++col) {
      // Cells that already hold nothing are skipped, so no write is made for them. The header row
      // is cleared as well, and formatting stays.
      if (!Data(row, col, Qt::DisplayRole).isNull()) SetData(row, col, QString(), Qt::EditRole);
    }
  }
}

const host::StdFont& ItemViewFlexGrid::Font() const {
  // The font is converted afresh on each call, so the returned reference reflects the view's
  // current font.
  font_ = StdFontOf(view_->font());
  return font_;
}

uint32_t ItemViewFlexGrid::ForeColor() const {
  return TextColourOf(*view_);
}

void ItemViewFlexGrid::FollowLater() {
  follower_->Start();
}

void ItemViewFlexGrid::Follow() {
  // Follow does nothing once either the view or the model has been destroyed.
  if (!view_ || !model_) return;
  QAbstractItemModel& model = *model_;
  const int32_t header = state_->headerRow ? 1 : 0;
  following_ = true;
  const QModelIndex current = model.index(std::max(0, row_ - header), col_);
  if (current.isValid() && row_ >= header) {
    // NoUpdate moves the current index without touching the selection. While the header row is
    // current, the view's index is left as it is.
    view_->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  }
  if (topRow_ >= 0) {
    const QModelIndex top = model.index(std::max(0, topRow_ - header), 0);
    if (top.isValid()) view_->scrollTo(top, QAbstractItemView::PositionAtTop);
    // Resetting to -1 stops later follows from scrolling back to the same row.
    topRow_ = -1;
  }
  following_ = false;
}

void ItemViewFlexGrid::UserMoved(int modelRow, int col) {
  // The user's model row becomes a grid row by adding the header row. No follow is queued, since
  // the view is already there.
  row_ = modelRow + (state_->headerRow ? 1 : 0);
  col_ = col;
  currentFontRead_ = false;
  if (events.RowColChange) events.RowColChange();
}

}  // namespace gridkit::qtwidgets
