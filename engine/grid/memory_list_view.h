// SPDX-License-Identifier: MIT
#pragma once
// An in-memory list view: column headers and items with sub-items, bold and
// colours; it records which item was selected and scrolled into view.

#include <memory>
#include <string>
#include <vector>

#include "gridkit/engine/seams.h"
#include "gridkit/engine_export.h"
#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/grid/list_view.h"

namespace gridkit::engine {

/// A sub-item of an in-memory list item.
struct GRIDKIT_ENGINE_EXPORT MemoryListSubItem : host::ListSubItem {
  /// The sub-item's text.
  std::string text;
  /// Bold.
  bool bold = false;
  /// The text colour (OLE_COLOR).
  uint32_t foreColor = kWindowTextColor;
  bool Bold() const override { return bold; }
  uint32_t ForeColor() const override { return foreColor; }
};

/// A column header of an in-memory list view.
struct GRIDKIT_ENGINE_EXPORT MemoryColumnHeader : host::ListColumnHeader {
  /// The header's text.
  std::string text;
  /// The column's width in twips.
  int32_t width = 1440;
  /// 0 left, 1 right, 2 centre.
  int16_t alignment = 0;
  /// A header of this text, width and alignment.
  MemoryColumnHeader(std::string t, int32_t w, int16_t a)
      : text(std::move(t)), width(w), alignment(a) {}
  std::string Text() const override { return text; }
  int32_t Width() const override { return width; }
  int16_t Alignment() const override { return alignment; }
};

class MemoryListView;

/// An item of an in-memory list view.
class GRIDKIT_ENGINE_EXPORT MemoryListItem : public host::ListItem {
 public:
  /// The item at index (1-based) of owner.
  MemoryListItem(MemoryListView& owner, int32_t index, std::string text);

  std::string Text() const override { return text_; }
  std::string SubItems(int32_t k) const override;
  ListSubItem& ListSubItems(int32_t k) override;
  bool Bold() const override { return bold_; }
  uint32_t ForeColor() const override { return foreColor_; }
  void setSelected(bool selected) override;
  void EnsureVisible() override;

  /// Sets the first column's text.
  void setText(std::string text) { text_ = std::move(text); }
  /// Makes the item bold or not.
  void setBold(bool bold) { bold_ = bold; }
  /// Sets the item's text colour (OLE_COLOR).
  void setForeColor(uint32_t color) { foreColor_ = color; }
  /// Returns the new sub-item's index k, as ListSubItems(k) takes it; a
  /// reference would dangle once the next sub-item is added.
  int32_t AddSubItem(std::string text);
  MemoryListSubItem& SubItemAt(int32_t k);  ///< 1-based
  /// The number of sub-items.
  int32_t SubItemCount() const { return static_cast<int32_t>(subItems_.size()); }
  /// Whether the item is selected.
  bool Selected() const { return selected_; }

 private:
  MemoryListView& owner_;
  int32_t index_;
  std::string text_;
  bool bold_ = false;
  uint32_t foreColor_ = kWindowTextColor;
  bool selected_ = false;
  std::vector<MemoryListSubItem> subItems_;
};

/// A report-style list view held in memory.
class GRIDKIT_ENGINE_EXPORT MemoryListView : public host::ListView {
 public:
  MemoryListView() = default;
  /// Its items refer to it: it stays where it was made.
  MemoryListView(const MemoryListView&) = delete;
  MemoryListView& operator=(const MemoryListView&) = delete;

  host::ListColumnHeaders& ColumnHeaders() override { return headers_; }
  host::ListItems& ListItems() override { return items_; }
  const StdFont& Font() const override { return font_; }
  /// Sets the list's font.
  void setFont(const StdFont& font) { font_ = font; }

  /// Adds a column header.
  MemoryColumnHeader& AddColumn(std::string text, int32_t width = 1440, int16_t alignment = 0);
  /// Adds an item; add its sub-items through it.
  MemoryListItem& AddItem(std::string text);
  MemoryListItem& ItemAt(int32_t index);  ///< 1-based

  ///@{
  /// The item last selected and the item last scrolled into view (0 when none).
  int32_t SelectedIndex() const { return selectedIndex_; }
  int32_t EnsuredVisibleIndex() const { return visibleIndex_; }
  ///@}

 private:
  friend class MemoryListItem;

  class Headers : public host::ListColumnHeaders {
   public:
    int32_t Count() const override { return static_cast<int32_t>(columns.size()); }
    ListColumnHeader& Item(int32_t index) override;
    std::vector<std::unique_ptr<MemoryColumnHeader>> columns;
  };
  class Items : public host::ListItems {
   public:
    int32_t Count() const override { return static_cast<int32_t>(items.size()); }
    ListItem& Item(int32_t index) override;
    std::vector<std::unique_ptr<MemoryListItem>> items;
  };

  StdFont font_{"Arial", 8};
  Headers headers_;
  Items items_;
  int32_t selectedIndex_ = 0;
  int32_t visibleIndex_ = 0;
};

}  // namespace gridkit::engine
