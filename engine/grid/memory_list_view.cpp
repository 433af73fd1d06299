// SPDX-License-Identifier: MIT
#include "gridkit/engine/grid/memory_list_view.h"

#include "gridkit/host/error.h"
#include "gridkit/host/grid/grid_errors.h"

namespace gridkit::engine {

MemoryListItem::MemoryListItem(MemoryListView& owner, int32_t index, std::string text)
    : owner_(owner), index_(index), text_(std::move(text)) {}

std::string MemoryListItem::SubItems(int32_t k) const {
  // k counts from 1 and must be below the header count; sub-item k is stored at k - 1, and a valid
  // k that has no sub-item added yet reads as empty.
  if (k < 1 || k >= owner_.headers_.Count()) throw Error::Standard(err::kInvalidPropertyValue);
  return static_cast<size_t>(k) <= subItems_.size() ? subItems_[static_cast<size_t>(k) - 1].text
                                                    : "";
}

ListSubItem& MemoryListItem::ListSubItems(int32_t k) {
  return SubItemAt(k);
}

MemoryListSubItem& MemoryListItem::SubItemAt(int32_t k) {
  // Unlike SubItems, this reaches only sub-items that were actually added, and any other k throws.
  if (k < 1 || static_cast<size_t>(k) > subItems_.size()) {
    throw IndexOutOfBounds();
  }
  return subItems_[static_cast<size_t>(k) - 1];
}

int32_t MemoryListItem::AddSubItem(std::string text) {
  subItems_.emplace_back();
  subItems_.back().text = std::move(text);
  // Returns the new sub-item's 1-based index.
  return static_cast<int32_t>(subItems_.size());
}

void MemoryListItem::setSelected(bool selected) {
  selected_ = selected;
  // Deselecting changes only this item's own flag.
  if (!selected) return;
  // A report-style list view selects one item at a time: only the item
  // selected before can still be selected, so a walk over 100,000 items stays
  // linear.
  const int32_t previous = owner_.selectedIndex_;
  // selectedIndex_ 0 means no item, since item indexes start at 1.
  if (previous != 0 && previous != index_) owner_.ItemAt(previous).selected_ = false;
  owner_.selectedIndex_ = index_;
}

void MemoryListItem::EnsureVisible() {
  owner_.visibleIndex_ = index_;
}

MemoryColumnHeader& MemoryListView::AddColumn(std::string text, int32_t width, int16_t alignment) {
  headers_.columns.push_back(
      std::make_unique<MemoryColumnHeader>(std::move(text), width, alignment));
  return *headers_.columns.back();
}

MemoryListItem& MemoryListView::AddItem(std::string text) {
  // An item keeps the 1-based position it was added at as its index, and setSelected and
  // EnsureVisible store that index in the owner.
  const auto index = items_.Count() + 1;
  items_.items.push_back(std::make_unique<MemoryListItem>(*this, index, std::move(text)));
  return *items_.items.back();
}

MemoryListItem& MemoryListView::ItemAt(int32_t index) {
  return static_cast<MemoryListItem&>(items_.Item(index));
}

ListColumnHeader& MemoryListView::Headers::Item(int32_t index) {
  // Headers and Items are both indexed from 1, so index 1 is stored at element 0.
  if (index < 1 || index > Count()) throw IndexOutOfBounds();
  return *columns[static_cast<size_t>(index) - 1];
}

ListItem& MemoryListView::Items::Item(int32_t index) {
  if (index < 1 || index > Count()) throw IndexOutOfBounds();
  return *items[static_cast<size_t>(index) - 1];
}

}  // namespace gridkit::engine
