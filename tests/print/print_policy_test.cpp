// SPDX-License-Identifier: MIT
// The three deliverables' policies on the same jobs: the abandon after a
// flexible-grid report, the fixed sizes without a font-size rule, and the
// list view's sub-items by printed place.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "gridkit/engine/grid/memory_list_view.h"
#include "gridkit/print/print_policy.h"
#include "gridkit/print/report_jobs.h"
#include "print_fixture.h"

namespace gridkit::print::test {
namespace {

class PrintPolicyTest : public PrintFixture {
 protected:
  void SetUp() override {
    MakeGrid(1, {1000, 500});
    FillRow(0, {"Name", "Qty"});
    FillRow(1, {"Apples", "3"});
    list.AddColumn("Item", 1000, 0);
    list.AddColumn("Hidden", 50, 0);
    list.AddColumn("Qty", 500, 1);
    engine::MemoryListItem& item = list.AddItem("Apples");
    item.AddSubItem("hid");
    item.AddSubItem("3");
  }

  ReportContext Context(const PrintPolicy& policy) {
    return {*printers, messages, clock, regional, &form, font, policy};
  }
  size_t KillDocs() const {
    return static_cast<size_t>(
        std::count(office->Calls().begin(), office->Calls().end(), "KillDoc"));
  }

  engine::MemoryListView list;
  // The context refers to these; they outlive every job.
  host::RegionalSettings regional = host::RegionalSettings::Default();
  std::optional<host::StdFont> font;
};

TEST_F(PrintPolicyTest, OnlyTheReferenceBuildAbandonsAfterAFlexibleGridReport) {
  struct Case {
    const char* name;
    const PrintPolicy& policy;
    size_t killDocs;
  };
  for (const Case& c : {Case{"brisolet", kBrisoletPolicy, 1}, Case{"caldrino", kCaldrinoPolicy, 0},
                        Case{"dunmoret", kDunmoretPolicy, 0}}) {
    SCOPED_TRACE(c.name);
    UsePrinter(96, 60);
    ReportOptions flex;
    ASSERT_EQ(PrintFlexGridJob(Context(c.policy), &grid, "Office", flex), "");
    EXPECT_EQ(KillDocs(), c.killDocs);
    EXPECT_EQ(office->Calls().back(), c.killDocs ? "KillDoc" : "EndDoc");

    // The list view's report never abandons at its end.
    UsePrinter(96, 60);
    ReportOptions listOptions;
    ASSERT_EQ(PrintListViewJob(Context(c.policy), &list, "Office", listOptions), "");
    EXPECT_EQ(KillDocs(), 0u);
  }
}

TEST_F(PrintPolicyTest, TheEarlierFormPrintsInEightNineAndTenPointsWhateverItIsGiven) {
  options.LngFontSize = 4;
  options.CompanyName = "Gridkit";
  ASSERT_EQ(PrintFlexGridJob(Context(kDunmoretPolicy), &grid, "Office", options), "");
  EXPECT_EQ(options.LngFontSize, 4) << "no font-size rule, nothing written back";
  EXPECT_EQ(Find("Gridkit")->size, 10);
  EXPECT_EQ(Find("Name")->size, 9);
  EXPECT_EQ(Find("Apples")->size, 8);

  UsePrinter(96, 60);
  options.LngFontSize = 12;
  ASSERT_EQ(PrintFlexGridJob(Context(kBrisoletPolicy), &grid, "Office", options), "");
  EXPECT_EQ(Find("Apples")->size, 12);
  options.LngFontSize = 4;
  UsePrinter(96, 60);
  ASSERT_EQ(PrintFlexGridJob(Context(kBrisoletPolicy), &grid, "Office", options), "");
  EXPECT_EQ(options.LngFontSize, 8) << "raised to 8 in the caller's options";
}

// With the second header hidden, the printed Qty column shows SubItems(2)
// by its header, but SubItems(1) by its place in the earlier form.
TEST_F(PrintPolicyTest, TheEarlierFormTakesSubItemsByPrintedPlace) {
  ReportOptions listOptions;
  listOptions.PrintDateReqLastPage = false;
  ASSERT_EQ(PrintListViewJob(Context(kBrisoletPolicy), &list, "Office", listOptions), "");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Item", "Qty", "Apples", "3"}));

  UsePrinter(96, 60);
  ASSERT_EQ(PrintListViewJob(Context(kDunmoretPolicy), &list, "Office", listOptions), "");
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Item", "Qty", "Apples", "hid"}));
}

// Only the report font lives on from one job to the next.
TEST_F(PrintPolicyTest, EachJobStartsFromAFreshStateButKeepsTheFont) {
  options.LineReqForHead = true;
  ASSERT_EQ(PrintFlexGridJob(Context(kBrisoletPolicy), &grid, "Office", options), "");
  ASSERT_TRUE(font.has_value());
  EXPECT_EQ(font->Name, "Arial");
  const std::vector<double> first = RuleHeights();
  UsePrinter(96, 60);
  ASSERT_EQ(PrintFlexGridJob(Context(kBrisoletPolicy), &grid, "Office", options), "");
  EXPECT_EQ(RuleHeights(), first);
}

}  // namespace
}  // namespace gridkit::print::test
