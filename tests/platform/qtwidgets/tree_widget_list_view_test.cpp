// SPDX-License-Identifier: MIT
// A QTreeWidget in columns lent as a report-style list view.

#include "gridkit/platform/qtwidgets/tree_widget_list_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>

#include "gridkit/host/colour/ole_color.h"
#include "support/error_of.h"

namespace gridkit::qtwidgets {
namespace {

using test_support::ErrorOf;

class TreeWidgetListViewTest : public ::testing::Test {
 protected:
  // The tree is declared before list, so it exists when list takes its address; its columns and
  // items are filled in afterwards, in the body.
  TreeWidgetListViewTest() : list(&tree) {
    tree.setColumnCount(3);
    tree.setHeaderLabels({"Code", "Name", "Balance"});
    // Only the Balance header is right-aligned, which reads as 1; the headers without an alignment
    // read as 0.
    tree.headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    tree.setRootIsDecorated(false);
    for (int i = 1; i <= kItems; ++i) {
      new QTreeWidgetItem(
          &tree, {QString("C%1").arg(i), QString("Name %1").arg(i), QString::number(i * 10)});
    }
    // 120 pixels can hold only a few of the hundred items, so the walk below has to scroll.
    tree.resize(300, 120);
  }

  static constexpr int kItems = 100;
  QTreeWidget tree;
  TreeWidgetListView list;
};

TEST_F(TreeWidgetListViewTest, ColumnHeadersFromTheHeaderItem) {
  // Header indexes start at 1: Item(2) is "Name", and both 0 and 4 fail with the same error.
  host::ListColumnHeaders& headers = list.ColumnHeaders();
  EXPECT_EQ(headers.Count(), 3);
  EXPECT_EQ(headers.Item(2).Text(), "Name");
  EXPECT_EQ(headers.Item(3).Alignment(), 1);
  EXPECT_EQ(headers.Item(1).Alignment(), 0);
  tree.setColumnWidth(0, tree.logicalDpiX());
  // Column 0 set to one inch in pixels reads back through Item(1) as 1440 twips.
  EXPECT_EQ(headers.Item(1).Width(), 1440);
  EXPECT_EQ(ErrorOf([&] { headers.Item(4); }), 35600);
  EXPECT_EQ(ErrorOf([&] { headers.Item(0); }), 35600);
}

TEST_F(TreeWidgetListViewTest, ItemsSubItemsBoldAndColours) {
  // topLevelItem(4) counts from zero, so it is the fifth item, the same one that
  // ListItems().Item(5) reaches with the text "C5".
  QTreeWidgetItem* raw = tree.topLevelItem(4);
  QFont bold = tree.font();
  bold.setBold(true);
  raw->setFont(0, bold);
  raw->setForeground(2, QColor(0, 0x80, 0));
  host::ListItem& item = list.ListItems().Item(5);
  EXPECT_EQ(list.ListItems().Count(), kItems);
  EXPECT_EQ(item.Text(), "C5");
  EXPECT_EQ(item.SubItems(1), "Name 5");
  EXPECT_EQ(item.SubItems(2), "50");
  EXPECT_TRUE(item.Bold());
  // No colour of its own: the window text.
  EXPECT_EQ(item.ForeColor(), host::kWindowTextColor);
  EXPECT_EQ(item.ListSubItems(2).ForeColor(), 0x008000u);
  EXPECT_FALSE(item.ListSubItems(1).Bold());
  // Repeated calls return the same sub-item object rather than a new one each time.
  EXPECT_EQ(&item.ListSubItems(2), &item.ListSubItems(2));
  // An item with three columns has two sub-items, so index 3 fails.
  EXPECT_EQ(ErrorOf([&] { item.SubItems(3); }), 380);
  EXPECT_EQ(ErrorOf([&] { list.ListItems().Item(kItems + 1); }), 35600);
}

TEST_F(TreeWidgetListViewTest, AWalkLeavesTheLastItemSelectedAndInView) {
  // The walk replaces this selection: only one item is left selected afterwards.
  tree.topLevelItem(2)->setSelected(true);  // the user's choice before the walk
  for (int32_t i = 1; i <= kItems; ++i) {
    host::ListItem& item = list.ListItems().Item(i);
    item.setSelected(true);
    item.EnsureVisible();
  }
  // The view follows once the walk is over.
  EXPECT_EQ(tree.verticalScrollBar()->value(), 0);
  // Until the events are processed, the scroll bar still reads 0.
  QCoreApplication::processEvents();
  ASSERT_EQ(tree.selectedItems().size(), 1);
  EXPECT_EQ(tree.selectedItems().front(), tree.topLevelItem(kItems - 1));
  EXPECT_GT(tree.verticalScrollBar()->value(), 0);

  // Deselecting the item last selected leaves none.
  list.ListItems().Item(5).setSelected(true);
  list.ListItems().Item(5).setSelected(false);
  QCoreApplication::processEvents();
  // After item 5 has been selected and deselected, one item is still selected.
  EXPECT_EQ(tree.selectedItems().size(), 1);
  // Deselecting the last item clears it, so that last item was the one still selected.
  list.ListItems().Item(kItems).setSelected(false);
  EXPECT_TRUE(tree.selectedItems().empty());
}

}  // namespace
}  // namespace gridkit::qtwidgets
