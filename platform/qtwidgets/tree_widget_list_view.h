// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QTimer>
#include <QTreeWidget>
#include <deque>
#include <optional>
#include <vector>

#include "gridkit/host/grid/list_view.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// A QTreeWidget of top-level items in columns lent as a report-style list
/// view: the header item gives the column headers, each top-level item a
/// list item with its columns as sub-items, bold from the item's font and
/// colours from its foreground. Collections are 1-based.
///
/// A walk selects and shows every item in turn: the view follows once the
/// walk is over, at the event loop's next turn (the item last selected is the
/// one selected, the item last shown is scrolled to), so that it is not laid
/// out and repainted at each item. The screen's resolution the widths are
/// read in, and the widths the columns were given, are likewise read once a
/// turn.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT TreeWidgetListView : public host::ListView {
 public:
  /// Lends the tree as a list view; the tree must outlive the adapter.
  explicit TreeWidgetListView(QTreeWidget* tree);

  host::ListColumnHeaders& ColumnHeaders() override { return headers_; }
  host::ListItems& ListItems() override { return items_; }
  const host::StdFont& Font() const override;

 private:
  class Header : public host::ListColumnHeader {
   public:
    Header(const TreeWidgetListView& view, int column) : view_(&view), column_(column) {}
    std::string Text() const override;
    int32_t Width() const override;
    int16_t Alignment() const override;

   private:
    const TreeWidgetListView* view_;
    int column_;
  };

  class SubItem : public host::ListSubItem {
   public:
    SubItem(const TreeWidgetListView& view, int row, int column)
        : view_(&view), row_(row), column_(column) {}
    bool Bold() const override;
    uint32_t ForeColor() const override;
    int Column() const { return column_; }

   private:
    const TreeWidgetListView* view_;
    int row_;
    int column_;
  };

  class Item : public host::ListItem {
   public:
    Item(const TreeWidgetListView& view, int row) : view_(&view), row_(row) {}
    std::string Text() const override;
    std::string SubItems(int32_t k) const override;
    host::ListSubItem& ListSubItems(int32_t k) override;
    bool Bold() const override;
    uint32_t ForeColor() const override;
    void setSelected(bool selected) override;
    void EnsureVisible() override;

   private:
    int CheckedColumn(int32_t k) const;

    const TreeWidgetListView* view_;
    int row_;
    std::deque<SubItem> subItems_;
  };

  class Headers : public host::ListColumnHeaders {
   public:
    explicit Headers(const TreeWidgetListView& view) : view_(view) {}
    int32_t Count() const override;
    host::ListColumnHeader& Item(int32_t index) override;

   private:
    const TreeWidgetListView& view_;
    std::deque<Header> made_;
  };

  class Items : public host::ListItems {
   public:
    explicit Items(const TreeWidgetListView& view) : view_(view) {}
    int32_t Count() const override;
    host::ListItem& Item(int32_t index) override;

   private:
    const TreeWidgetListView& view_;
    std::deque<class Item> made_;
  };

  QTreeWidget& Tree() const;
  QTreeWidgetItem& TopItem(int row) const;

  /// What the view does at the next turn.
  void SelectLater(int row);
  void DeselectNow(int row);
  void ScrollLater(int row);
  void Follow();
  /// What the widths are read with during this turn of the event loop.
  struct WidthReading {
    int dpi = 0;
    std::vector<QVariant> givenTwips;  ///< by column
  };
  const WidthReading& Widths(int column) const;

  QPointer<QTreeWidget> tree_;
  QTimer follow_;
  int selectRow_ = -1;
  int scrollRow_ = -1;
  mutable std::optional<WidthReading> widths_;
  Headers headers_{*this};
  Items items_{*this};
  mutable host::StdFont font_;
};

}  // namespace gridkit::qtwidgets
