// SPDX-License-Identifier: MIT
// ListViewToExcel: the header row, one row per item selected in turn, bold
// items, hidden columns, the font without colour, and the failure that ends
// the export.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flex_grid_export_fixture.h"
#include "gridkit/engine/grid/memory_list_view.h"

namespace gridkit::sheet::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ListViewExportTest : public SheetExportTest {
 protected:
  // Three columns: Item, Qty (right), Price (centre); one item per row.
  void Fill(const Table& rows) {
    list_.AddColumn("Item", 1440, 0);
    list_.AddColumn("Qty", 1440, 1);
    list_.AddColumn("Price", 1440, 2);
    for (const auto& row : rows) {
      engine::MemoryListItem& item = list_.AddItem(row[0]);
      for (size_t k = 1; k < row.size(); ++k)
        item.AddSubItem(row[k]);
    }
  }

  void Export(const std::string& head1 = {}, const std::string& head2 = {}) {
    ExcelPosting posting = Posting();
    posting.setArgLV(&list_);
    posting.ListViewToExcel(head1, head2);
  }

  engine::MemoryListView list_;
};

TEST_F(ListViewExportTest, HeadersThenOneRowPerItem) {
  Fill({{"Tea", "3", "1250.00"}, {"Coffee", "12", "1,250.00"}});
  list_.ItemAt(2).setBold(true);
  Export();

  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_THAT(RowTexts(1), ElementsAre("Item", "Qty", "Price"));
  EXPECT_TRUE(Style("C1").bold);
  EXPECT_THAT(RowTexts(2), ElementsAre("Tea", "3", "1250"));
  EXPECT_EQ(Style("C2").numberFormat, "#,##0.00");
  // Grouped thousands are written as typed, without a format of the export's.
  EXPECT_EQ(Style("C3").numberFormat, "#,##0.00");
  EXPECT_THAT(LogWith("C3.NumberFormat"), IsEmpty());
  EXPECT_FALSE(Style("A2").bold);
  EXPECT_TRUE(Style("A3").bold);
  EXPECT_TRUE(Style("C3").bold);
  EXPECT_THAT(LogWith(".HorizontalAlignment"),
              ElementsAre("A:A.HorizontalAlignment = -4131", "B:B.HorizontalAlignment = -4152",
                          "C:C.HorizontalAlignment = -4108"));
  // The user sees the export move down the list.
  EXPECT_EQ(list_.SelectedIndex(), 2);
  EXPECT_EQ(list_.EnsuredVisibleIndex(), 2);
}

TEST_F(ListViewExportTest, AnEmptyListGivesTheHeadingsAndTheHeaderRow) {
  Fill({});
  Export("Orders");
  EXPECT_EQ(Text("A1"), "Orders");
  EXPECT_THAT(RowTexts(3), ElementsAre("Item", "Qty", "Price"));
  EXPECT_EQ(Sheet().LastRow(), 3);
}

TEST_F(ListViewExportTest, AHiddenMiddleColumnMovesTheNextOneLeft) {
  Fill({{"Tea", "3", "1.50"}});
  dynamic_cast<engine::MemoryColumnHeader&>(list_.ColumnHeaders().Item(2)).width = 15;
  Export();
  EXPECT_THAT(RowTexts(1), ElementsAre("Item", "Price"));
  EXPECT_THAT(RowTexts(2), ElementsAre("Tea", "1.5"));
}

TEST_F(ListViewExportTest, TheFontHasNoColourAndTheHeadingsAreThirteenAndEleven) {
  Fill({{"Tea", "3", "1.50"}});
  list_.setFont({"Verdana", 10});
  Export("Orders", "December");
  EXPECT_THAT(Merges(), ElementsAre("A1:C1", "A2:C2"));
  EXPECT_EQ(Style("A1").fontSize, 13);
  EXPECT_EQ(Style("A2").fontSize, 11);
  EXPECT_EQ(Style("B5").fontName, "Verdana");
  EXPECT_EQ(Style("B5").fontSize, 10);
  EXPECT_THAT(LogWith("Font.Color"), IsEmpty());
}

// Unlike the other exports, the first failure ends the export: one box.
TEST_F(ListViewExportTest, AFailureEndsTheExportWithoutShowingIt) {
  ExcelPosting posting = Posting();
  posting.ListViewToExcel("Orders");  // no list view lent
  EXPECT_THAT(BoxTexts(),
              ElementsAre("Error : 91 - Object variable or With block variable not set"));
  EXPECT_FALSE(App().Visible());
}

}  // namespace
}  // namespace gridkit::sheet::testing
