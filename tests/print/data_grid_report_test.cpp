// SPDX-License-Identifier: MIT
// PrintFromDataGrid: the captions as the heading row, every record once
// through the grid's window, the totals row from StrTotal with its emphasis,
// and the failures.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gridkit/engine/grid/memory_data_grid.h"
#include "print_fixture.h"

namespace gridkit::print::test {
namespace {

using ::testing::ElementsAre;

// Builds in-memory data grids and prints them through the fixture's caldrino object to the Office
// printer. It then reads the printed codes back from the recorded pages.
class DataGridReportTest : public PrintFixture {
 protected:
  // Code (10 characters), Amount (10, right), Note (10); records "C1" ...
  void Records(int32_t count, int32_t window, bool clamps = true) {
    // Amount holds "i.00" and Note is empty, so record i prints as C<i>, i.00 and a blank.
    std::vector<std::vector<std::string>> records;
    for (int32_t i = 1; i <= count; ++i)
      records.push_back({"C" + std::to_string(i), std::to_string(i) + ".00", ""});
    // The third field of each column is its alignment; 1 makes Amount right-aligned. The window is
    // how many records the grid shows at once.
    data = engine::MemoryDataGrid({{"Code", 1000, 0}, {"Amount", 1000, 1}, {"Note", 1000, 0}},
                                  records, window);
    // Decides whether scrolling stops at the last record. The first test prints correctly either
    // way.
    data.setClampsScroll(clamps);
    caldrino->setDGrid(&data);
    // The date line is off so the printed texts are grid content only.
    gridOptions.PrintDateReqLastPage = false;
  }

  std::string PrintGrid() { return caldrino->PrintFromDataGrid("Office", totals, gridOptions); }

  // The codes printed, page after page.
  std::vector<std::string> Codes() const {
    std::vector<std::string> codes;
    for (const host::PrintedPage& page : Document().pages) {
      for (const host::PrintedText& text : page.texts) {
        // Excludes the "Code" caption, which repeats on each page, and a one-letter "C".
        if (text.text.size() > 1 && text.text[0] == 'C' && text.text != "Code") {
          codes.push_back(text.text);
        }
      }
    }
    return codes;
  }

  // An empty placeholder, replaced by Records in each test.
  engine::MemoryDataGrid data{{}, {}, 0};
  DataGridReportOptions gridOptions;
  // The leading 0 is the lower bound the totals must start at; a 1 fails. "55.00" is printed as
  // given, not summed.
  StrTotalArray totals{0, {"Total", "55.00", ""}};
};

TEST_F(DataGridReportTest, EveryRecordOnceInOrderThroughTheWindow) {
  // 250 records pass through a 20-record window in both scroll modes. Each must print once, in
  // order.
  for (bool clamps : {true, false}) {
    SCOPED_TRACE(clamps ? "clamping" : "not clamping");
    UsePrinter(96, 60);
    Records(250, 20, clamps);
    ASSERT_EQ(PrintGrid(), "");
    std::vector<std::string> expected;
    for (int32_t i = 1; i <= 250; ++i)
      expected.push_back("C" + std::to_string(i));
    EXPECT_EQ(Codes(), expected);
    // 250 records on 60-line pages take more than four pages.
    EXPECT_GT(Document().pages.size(), 4u);
    EXPECT_EQ(Document().state, host::DocumentState::Ended);
  }
}

TEST_F(DataGridReportTest, RecordsThatFitTheWindowNeedNoScrolling) {
  Records(3, 20);
  ASSERT_EQ(PrintGrid(), "");
  EXPECT_THAT(Texts(), ElementsAre("Code", "Amount", "Note", "C1", "1.00", "", "C2", "2.00", "",
                                   "C3", "3.00", "", "Total", "55.00", ""));
}

TEST_F(DataGridReportTest, TheTotalsAlignLikeTheirColumnsAndTakeTheirEmphasis) {
  Records(2, 20);
  // GBoth emphasises the totals. The date is turned on to show that the date line stays plain.
  gridOptions.TotalDiffOn = GBoth;
  gridOptions.PrintDateReqLastPage = true;
  ASSERT_EQ(PrintGrid(), "");
  const host::PrintedText* amount = Find("55.00");
  ASSERT_TRUE(amount);
  EXPECT_TRUE(amount->bold);
  // Right-aligned in the second column (starting at 2 + 8.4, 8 wide), bold.
  EXPECT_NEAR(amount->x, 2 + 8.4 + 8 - 5 * 0.8 * 1.1, 1e-9);
  EXPECT_FALSE(Find("Date : 07-Sep-2006   Time : 03:04 PM")->bold);
  // A rule above the totals and one under them.
  const double y = amount->y;
  const std::vector<double> rules = RuleHeights();
  // One line step is 1.1, so the rules sit just above the totals row and one line below it.
  EXPECT_NE(std::find(rules.begin(), rules.end(), y - 0.1), rules.end());
  EXPECT_NE(std::find(rules.begin(), rules.end(), y + 1.1), rules.end());

  UsePrinter(96, 60);
  Records(2, 20);
  // No emphasis, no page-break line and no heading line: the totals are plain and nothing draws a
  // rule.
  gridOptions.TotalDiffOn = GNone;
  gridOptions.LineOnPageBreak = false;
  gridOptions.LineReqForHead = false;
  ASSERT_EQ(PrintGrid(), "");
  EXPECT_FALSE(Find("55.00")->bold);
  // With no rule above, the totals follow the last record by one line step.
  EXPECT_DOUBLE_EQ(Find("Total")->y, Find("C2")->y + 1.1);  // right under the last record
  EXPECT_TRUE(RuleHeights().empty());
}

TEST_F(DataGridReportTest, TheLastRecordOnAFullPageIsFollowedByTheTotalsOnThatPage) {
  // 20 lines a page: heading band and records until the page-full rule
  // fires on the last record.
  for (int32_t count = 8; count <= 14; ++count) {
    // On 20-line pages, 8 to 14 records put the last record at or near the point where the page is
    // full. The totals and the date must still land on the last record's page.
    UsePrinter(96, 20);
    Records(count, 40);
    gridOptions.PrintDateReqLastPage = true;
    ASSERT_EQ(PrintGrid(), "");
    const host::PrintedPage& last = Document().pages.back();
    bool hasLastRecord = false;
    bool hasTotals = false;
    bool hasDate = false;
    for (const host::PrintedText& text : last.texts) {
      hasLastRecord |= text.text == "C" + std::to_string(count);
      hasTotals |= text.text == "Total";
      // rfind from position 0 is a prefix test.
      hasDate |= text.text.rfind("Date : ", 0) == 0;
    }
    EXPECT_TRUE(hasLastRecord && hasTotals && hasDate) << count << " records";
  }
}

// begun says whether the failure happens after the document started. A begun job must be killed;
// otherwise no document may exist.
struct FailureCase {
  std::string name;
  int32_t records;
  StrTotalArray totals;
  bool setGrid;
  std::string result;
  bool begun;
};

TEST_F(DataGridReportTest, FailuresEndTheJobWithTheirReason) {
  // Missing records or a missing grid fail before printing starts. Totals with fewer entries than
  // columns, or starting at 1, fail after the document has begun.
  const std::vector<FailureCase> cases = {
      {"NoRecords", 0, {0, {"", "", ""}}, true, "There is no Data on the grid", false},
      {"NoGrid",
       2,
       {0, {"", "", ""}},
       false,
       "Object variable or With block variable not set",
       false},
      {"TotalsTooShort", 2, {0, {"Total", "3.00"}}, true, "Subscript out of range", true},
      {"TotalsFromOne", 2, {1, {"Total", "3.00", ""}}, true, "Subscript out of range", true},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    UsePrinter(96, 60);
    Records(c.records, 20);
    // Records always sets a grid, so the NoGrid case clears it afterwards.
    if (!c.setGrid) caldrino->setDGrid(nullptr);
    totals = c.totals;
    EXPECT_EQ(PrintGrid(), c.result);
    if (c.begun) {
      EXPECT_EQ(Document().state, host::DocumentState::Killed);
    } else {
      EXPECT_TRUE(office->Documents().empty());
    }
  }
}

}  // namespace
}  // namespace gridkit::print::test
