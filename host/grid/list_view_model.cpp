/*
 * Builds a list view in memory, with 1-based column headers and items. Both are held through
 * unique_ptr, so references returned by AddColumn and AddItem stay valid as more are added. Each
 * item keeps a reference to its owner and the 1-based index it was given when added. setSelected
 * uses these to keep a single selected item and records it in the owner.
 */
#include "gridkit/host/grid/list_view_model.h"

#include "gridkit/host/error.h"
#include "gridkit/host/grid/grid_errors.h"

namespace gridkit::host {

ListItemModel::ListItemModel(ListViewModel& owner, int32_t index, std::string text)
    : owner_(owner), index_(index), text_(std::move(text)) {}

std::string ListItemModel::SubItems(int32_t k) const {
  // Sub-item k is column k + 1, so k is checked against the header count: with 3 headers, only k 1
  // and 2 pass. A valid k that has no added sub-item reads as an empty string rather than
  // throwing.
  if (k < 1 || k >= owner_.headers_.Count()) throw Error::Standard(err::kInvalidPropertyValue);
  return static_cast<size_t>(k) <= subItems_.size() ? subItems_[static_cast<size_t>(k) - 1].text
                                                    : "";
}

ListSubItem& ListItemModel::ListSubItems(int32_t k) {
  return SubItemAt(k);
}

ListSubItemModel& ListItemModel::SubItemAt(int32_t k) {
  // Unlike SubItems, this checks k against the sub-items actually added and throws
  // IndexOutOfBounds past them.
  if (k < 1 || static_cast<size_t>(k) > subItems_.size()) {
    throw IndexOutOfBounds();
  }
  return subItems_[static_cast<size_t>(k) - 1];
}

// The new size is the 1-based index of the sub-item just added.
int32_t ListItemModel::AddSubItem(std::string text) {
  subItems_.emplace_back();
  subItems_.back().text = std::move(text);
  return static_cast<int32_t>(subItems_.size());
}

void ListItemModel::setSelected(bool selected) {
  selected_ = selected;
  // Clearing a selection returns here, so selectedIndex_ still names this item afterwards.
  if (!selected) return;
  // A report-style list view selects one item at a time: only the item
  // selected before can still be selected, so a walk over 100,000 items stays
  // linear.
  const int32_t previous = owner_.selectedIndex_;
  // Only one item can be selected, so the previously selected item is cleared through the owner by
  // its index.
  if (previous != 0 && previous != index_) owner_.ItemAt(previous).selected_ = false;
  owner_.selectedIndex_ = index_;
}

void ListItemModel::EnsureVisible() {
  owner_.visibleIndex_ = index_;
}

ListColumnHeaderModel& ListViewModel::AddColumn(std::string text, int32_t width,
                                                int16_t alignment) {
  headers_.columns.push_back(
      std::make_unique<ListColumnHeaderModel>(std::move(text), width, alignment));
  return *headers_.columns.back();
}

ListItemModel& ListViewModel::AddItem(std::string text) {
  // This is the item's 1-based position in items_, the same index that ItemAt and setSelected use
  // later.
  const auto index = items_.Count() + 1;
  items_.items.push_back(std::make_unique<ListItemModel>(*this, index, std::move(text)));
  return *items_.items.back();
}

ListItemModel& ListViewModel::ItemAt(int32_t index) {
  // Every entry of items_ is created as a ListItemModel by AddItem, so the downcast holds.
  return static_cast<ListItemModel&>(items_.Item(index));
}

ListColumnHeader& ListViewModel::Headers::Item(int32_t index) {
  if (index < 1 || index > Count()) throw IndexOutOfBounds();
  return *columns[static_cast<size_t>(index) - 1];
}

ListItem& ListViewModel::Items::Item(int32_t index) {
  if (index < 1 || index > Count()) throw IndexOutOfBounds();
  return *items[static_cast<size_t>(index) - 1];
}

}  // namespace gridkit::host
