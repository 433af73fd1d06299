// SPDX-License-Identifier: MIT
// PrintFromListView: the headers as the heading row, the items as the body,
// recognition from bold and fore colour (never back colour), the size used as
// passed, and the failures.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gridkit/engine/grid/memory_list_view.h"
#include "print_fixture.h"

namespace gridkit::print::test {
namespace {

using ::testing::ElementsAre;

// Three columns and three items are set up once. Each case prints through the fixture's caldrino
// object and inspects the recorded texts.
class ListViewReportTest : public PrintFixture {
 protected:
  // Item (10 characters), Qty (5, right) and Note (10); three items.
  void SetUp() override {
    // Widths in twips: 1000, 500 and 1000. Alignment 1 right-aligns Qty.
    list.AddColumn("Item", 1000, 0);
    list.AddColumn("Qty", 500, 1);
    list.AddColumn("Note", 1000, 0);
    for (const char* name : {"Apples", "Pears", "Plums"}) {
      engine::MemoryListItem& item = list.AddItem(name);
      // The first sub-item is the name's length: 6, 5 and 5.
      item.AddSubItem(std::to_string(std::string(name).size()));
      item.AddSubItem("n-" + std::string(name));
    }
    caldrino->setListV(&list);
    options.PrintDateReqLastPage = false;
  }

  std::string PrintList() { return caldrino->PrintFromListView("Office", options); }
  // A fresh printer with no documents yet.
  void Reset() {
    UsePrinter(96, 60);
    // The list is set again so each case starts from the full list, undoing a case that swapped in
    // the empty list or none.
    caldrino->setListV(&list);
  }
  // False when the text was not printed at all, as well as when it is plain.
  bool Bold(const std::string& text) { return Find(text) && Find(text)->bold; }

  engine::MemoryListView list;
  // Has no columns or items. Used by the NoItems case.
  engine::MemoryListView empty;
};

TEST_F(ListViewReportTest, HeadersHeadThePageAndItemsFollowInOrder) {
  ASSERT_EQ(PrintList(), "");
  EXPECT_EQ(Document().state, host::DocumentState::Ended);  // no abandon at the end
  const std::vector<std::string> texts = Texts();
  EXPECT_THAT(texts, ElementsAre("Item", "Qty", "Note", "Apples", "6", "n-Apples", "Pears", "5",
                                 "n-Pears", "Plums", "5", "n-Plums"));
  EXPECT_TRUE(Find("Item")->bold);
  EXPECT_EQ(Find("Item")->size, 9);
  EXPECT_EQ(Find("Apples")->size, 8);
  // Qty is right-aligned in its 4-unit column, which starts 8.4 after the first.
  EXPECT_DOUBLE_EQ(Find("6")->x, 2 + 8.4 + 4 - 0.8);
  // Items print in insertion order, each one lower on the page.
  EXPECT_LT(Find("Apples")->y, Find("Pears")->y);
}

TEST_F(ListViewReportTest, AFirstHeaderNarrowerThanOneWLeavesTheSubItemsUnderTheirHeaders) {
  // At 50 twips the first column is too narrow to print. Its header and the item texts vanish,
  // while the other columns keep their sub-items under their headers.
  dynamic_cast<engine::MemoryColumnHeader&>(list.ColumnHeaders().Item(1)).width = 50;
  ASSERT_EQ(PrintList(), "");
  EXPECT_THAT(Texts(), ElementsAre("Qty", "Note", "6", "n-Apples", "5", "n-Pears", "5", "n-Plums"));
}

TEST_F(ListViewReportTest, ItemsAreRecognisedByBoldOrForeColourButNeverByBackColour) {
  // Only Pears gets a fore colour, on its second sub-item; only Plums is bold.
  static_cast<engine::MemoryListSubItem&>(list.ItemAt(2).ListSubItems(2)).foreColor = 0x0000FF;
  list.ItemAt(3).setBold(true);
  options.GroupsDiffOn = GBold;

  // Recognition by fore colour in column 2 finds only Pears.
  options.GpHeadDiffBy = HForeColor;
  options.GpHeadCol = 2;
  ASSERT_EQ(PrintList(), "");
  EXPECT_FALSE(Bold("Apples"));
  EXPECT_TRUE(Bold("Pears"));
  EXPECT_FALSE(Bold("Plums"));

  Reset();
  // Recognition by bold finds only Plums.
  options.GpHeadDiffBy = HBold;
  options.GpHeadCol = 0;
  ASSERT_EQ(PrintList(), "");
  EXPECT_FALSE(Bold("Pears"));
  EXPECT_TRUE(Bold("Plums"));

  Reset();
  // Back colour never marks an item, so nothing is bold.
  options.GpHeadDiffBy = HBackColor;
  ASSERT_EQ(PrintList(), "");
  EXPECT_FALSE(Bold("Pears"));
  EXPECT_FALSE(Bold("Plums"));
}

TEST_F(ListViewReportTest, TheSizeIsUsedAsPassed) {
  // Size 6 gives 8 for the company, 7 for the heading and 6 for the body. The caller's options are
  // left unchanged.
  options.LngFontSize = 6;
  options.CompanyName = "Gridkit";
  ASSERT_EQ(PrintList(), "");
  EXPECT_EQ(Find("Gridkit")->size, 8);
  EXPECT_EQ(Find("Item")->size, 7);
  EXPECT_EQ(Find("Apples")->size, 6);
  EXPECT_EQ(options.LngFontSize, 6);
}

struct FailureCase {
  std::string name;
  std::function<void()> arrange;
  std::string result;
  bool begun;
};

TEST_F(ListViewReportTest, FailuresEndTheJobWithTheirReason) {
  // A GpHeadCol beyond the two sub-items fails after the document began. An empty list or none
  // fails before any document.
  const std::vector<FailureCase> cases = {
      {"GpHeadColBeyondTheSubItems",
       [this] {
         options.GpHeadDiffBy = HBold;
         options.GpHeadCol = 5;
       },
       "Index out of bounds", true},
      {"NoItems", [this] { caldrino->setListV(&empty); }, "There is no Data on the ListView",
       false},
      {"NoListView", [this] { caldrino->setListV(nullptr); },
       "Object variable or With block variable not set", false},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // Runs after Reset, so its changes are not undone before printing.
    c.arrange();
    EXPECT_EQ(PrintList(), c.result);
    if (c.begun) {
      EXPECT_EQ(Document().state, host::DocumentState::Killed);
    } else {
      EXPECT_TRUE(office->Documents().empty());
    }
  }
}

}  // namespace
}  // namespace gridkit::print::test
