// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/tree_widget_list_view.h"

#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/error.h"
#include "gridkit/host/grid/grid_errors.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"

namespace gridkit::qtwidgets {

namespace {

// An item's column without a colour of its own shows the window text.
uint32_t ForegroundOf(const QTreeWidgetItem& item, int column) {
  // With no brush of its own the column reads as host::kWindowTextColor; otherwise the brush
  // colour goes to OleColorOfShown together with whatever the column holds under
  // kGivenForeColorRole.
  const QBrush brush = item.foreground(column);
  return brush.style() == Qt::NoBrush
             ? host::kWindowTextColor
             : OleColorOfShown(brush.color(), item.data(column, kGivenForeColorRole));
}

}  // namespace

// A null tree is refused at once; later calls go through Tree(), which throws the same error once
// the QPointer has gone null because the tree was deleted.
TreeWidgetListView::TreeWidgetListView(QTreeWidget* tree) : tree_(tree) {
  if (!tree) throw host::Error::Standard(host::err::kObjectNotSet);
  // A single-shot timer with zero interval fires Follow at the event loop's next turn; restarting
  // it before then still gives one timeout, so a run of SelectLater and ScrollLater calls ends in
  // a single Follow.
  follow_.setSingleShot(true);
  follow_.setInterval(0);
  QObject::connect(&follow_, &QTimer::timeout, [this] { Follow(); });
}

// Only the last row asked for is kept; the selection itself waits for Follow.
void TreeWidgetListView::SelectLater(int row) {
  selectRow_ = row;
  follow_.start();
}

// Deselection happens at once and also cancels a pending selection of the same row, so Follow does
// not select it again; TopItem throws IndexOutOfBounds for a row without an item.
void TreeWidgetListView::DeselectNow(int row) {
  if (selectRow_ == row) selectRow_ = -1;
  TopItem(row).setSelected(false);
}

void TreeWidgetListView::ScrollLater(int row) {
  scrollRow_ = row;
  follow_.start();
}

// Dropping the width reading makes the next Widths call read the dpi and given widths afresh. A
// row of -1 or past the end finds no top-level item and is skipped, and both rows are reset so the
// next turn starts with nothing pending.
void TreeWidgetListView::Follow() {
  widths_.reset();
  if (!tree_) return;
  // One item selected: the one before is deselected with it.
  if (QTreeWidgetItem* item = tree_->topLevelItem(selectRow_)) {
    tree_->selectionModel()->select(
        tree_->indexFromItem(item),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
  if (QTreeWidgetItem* item = tree_->topLevelItem(scrollRow_)) tree_->scrollToItem(item);
  selectRow_ = -1;
  scrollRow_ = -1;
}

// The cached reading is reused unless there is none or the column lies past the columns read; with
// 3 columns read, a call for column 3 reads again. Starting the timer lets Follow drop the cache
// at the next turn, and const_cast is needed because Widths is const.
const TreeWidgetListView::WidthReading& TreeWidgetListView::Widths(int column) const {
  if (!widths_ || column >= static_cast<int>(widths_->givenTwips.size())) {
    const QTreeWidget& tree = Tree();
    widths_ = WidthReading{};
    widths_->dpi = tree.logicalDpiX();
    for (int c = 0; c < tree.columnCount(); ++c)
      widths_->givenTwips.push_back(tree.headerItem()->data(c, kGivenTwipsRole));
    const_cast<QTimer&>(follow_).start();
  }
  return *widths_;
}

QTreeWidget& TreeWidgetListView::Tree() const {
  if (!tree_) throw host::Error::Standard(host::err::kObjectNotSet);
  return *tree_;
}

QTreeWidgetItem& TreeWidgetListView::TopItem(int row) const {
  QTreeWidgetItem* item = Tree().topLevelItem(row);
  if (!item) throw host::IndexOutOfBounds();
  return *item;
}

// The font is converted on every call and kept in font_, so the returned reference stays valid
// until the next call.
const host::StdFont& TreeWidgetListView::Font() const {
  font_ = StdFontOf(Tree().font());
  return font_;
}

int32_t TreeWidgetListView::Headers::Count() const {
  return view_.Tree().columnCount();
}

// The index is 1-based; headers are made lazily up to the one asked for, each with its 0-based
// column, and kept in a deque so references handed out earlier stay valid as more are added.
host::ListColumnHeader& TreeWidgetListView::Headers::Item(int32_t index) {
  if (index < 1 || index > Count()) throw host::IndexOutOfBounds();
  while (static_cast<int32_t>(made_.size()) < index)
    made_.emplace_back(view_, static_cast<int>(made_.size()));
  return made_[static_cast<size_t>(index - 1)];
}

std::string TreeWidgetListView::Header::Text() const {
  return qt::FromQString(view_->Tree().headerItem()->text(column_));
}

// A hidden column reports 0; otherwise its pixel width becomes twips at the reading's dpi, with
// the twips the column was given passed along.
int32_t TreeWidgetListView::Header::Width() const {
  const QTreeWidget& tree = view_->Tree();
  if (tree.isColumnHidden(column_)) return 0;
  const WidthReading& widths = view_->Widths(column_);
  return TwipsOfShownWidth(tree.columnWidth(column_), widths.dpi,
                           widths.givenTwips[static_cast<size_t>(column_)]);
}

int16_t TreeWidgetListView::Header::Alignment() const {
  return HorizontalAlignmentOf(Qt::Alignment(view_->Tree().headerItem()->textAlignment(column_)));
}

int32_t TreeWidgetListView::Items::Count() const {
  return view_.Tree().topLevelItemCount();
}

// Same lazy 1-based scheme as Headers::Item; each Item holds its 0-based row.
host::ListItem& TreeWidgetListView::Items::Item(int32_t index) {
  if (index < 1 || index > Count()) throw host::IndexOutOfBounds();
  while (static_cast<int32_t>(made_.size()) < index)
    made_.emplace_back(view_, static_cast<int>(made_.size()));
  return made_[static_cast<size_t>(index - 1)];
}

// Sub-item k is column k and column 0 is the item's own text, so k runs from 1 to the column count
// less one; with 4 columns k may be 1, 2 or 3.
int TreeWidgetListView::Item::CheckedColumn(int32_t k) const {
  if (k < 1 || k >= view_->Tree().columnCount()) {
    throw host::Error::Standard(host::err::kInvalidPropertyValue);
  }
  return static_cast<int>(k);
}

std::string TreeWidgetListView::Item::Text() const {
  return qt::FromQString(view_->TopItem(row_).text(0));
}

std::string TreeWidgetListView::Item::SubItems(int32_t k) const {
  return qt::FromQString(view_->TopItem(row_).text(CheckedColumn(k)));
}

// Each column's SubItem is made once and kept, so repeated calls return the same object.
host::ListSubItem& TreeWidgetListView::Item::ListSubItems(int32_t k) {
  const int column = CheckedColumn(k);
  for (SubItem& made : subItems_) {
    if (made.Column() == column) return made;
  }
  subItems_.emplace_back(*view_, row_, column);
  return subItems_.back();
}

bool TreeWidgetListView::Item::Bold() const {
  // An item without a font of its own shows in the tree's.
  const QVariant font = view_->TopItem(row_).data(0, Qt::FontRole);
  return font.isValid() ? font.value<QFont>().bold() : view_->Tree().font().bold();
}

uint32_t TreeWidgetListView::Item::ForeColor() const {
  return ForegroundOf(view_->TopItem(row_), 0);
}

void TreeWidgetListView::Item::setSelected(bool selected) {
  view_->TopItem(row_);  // an item that is gone is an error now
  // The view is held const, so selection state changes through const_cast; selecting waits for
  // Follow, deselecting is done now.
  auto& view = const_cast<TreeWidgetListView&>(*view_);
  selected ? view.SelectLater(row_) : view.DeselectNow(row_);
}

// As in setSelected, TopItem is called only so that a missing row throws before the scroll is
// queued.
void TreeWidgetListView::Item::EnsureVisible() {
  view_->TopItem(row_);
  const_cast<TreeWidgetListView*>(view_)->ScrollLater(row_);
}

bool TreeWidgetListView::SubItem::Bold() const {
  return view_->TopItem(row_).font(column_).bold();
}

uint32_t TreeWidgetListView::SubItem::ForeColor() const {
  return ForegroundOf(view_->TopItem(row_), column_);
}

}  // namespace gridkit::qtwidgets
