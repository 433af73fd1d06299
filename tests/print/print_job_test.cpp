// SPDX-License-Identifier: MIT
// The job as a whole: the result texts and their order, the error path,
// margins and the base font size.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gridkit/host/error.h"
#include "print_fixture.h"

namespace gridkit::print::test {
namespace {

// A heading row over two body rows, in one wide column and one narrow one.
class PrintJobTest : public PrintFixture {
 protected:
  void SetUp() override {
    MakeGrid(2, {1000, 500});
    FillRow(0, {"Name", "Qty"});
    FillRow(1, {"Apples", "3"});
    FillRow(2, {"Pears", "12"});
  }
};

TEST_F(PrintJobTest, PrintsToTheEndAndEndsTheDocument) {
  EXPECT_EQ(Print(), "");
  EXPECT_EQ(Document().state, host::DocumentState::Ended);
  // Calls are recorded in order: one NewPage for the single page, EndDoc, then KillDoc after it.
  EXPECT_EQ(office->Calls(), (std::vector<std::string>{"ScaleMode 4", "FillStyle 5", "NewPage",
                                                       "EndDoc", "KillDoc"}))
      << "this build abandons after ending; the ended document stays";
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Name", "Qty", "Apples", "3", "Pears", "12",
                                               "Date : 07-Sep-2006   Time : 03:04 PM"}));
}

TEST_F(PrintJobTest, PrinterNameMustMatchExactly) {
  // Case, a trailing blank, the empty name and a prefix all fail the match. The check comes before
  // any call reaches a printer.
  for (const char* name : {"office", "Office ", "", "Offic"}) {
    EXPECT_EQ(caldrino->PrintFromFlexGrid(name, options), "Invalid Printer Name") << name;
  }
  EXPECT_TRUE(office->Documents().empty());
  EXPECT_TRUE(office->Calls().empty()) << "nothing is sent to any printer";
}

TEST_F(PrintJobTest, FirstOfTwoPrintersWithTheSameNameIsUsed) {
  // A second printer with the same name; the search takes the first match and leaves it as the
  // current printer.
  auto& second = static_cast<host::RecordingPrinter&>(
      printers->Add(std::make_unique<host::RecordingPrinter>("Office")));
  EXPECT_EQ(Print(), "");
  EXPECT_EQ(office->Documents().size(), 1u);
  EXPECT_TRUE(second.Documents().empty());
  EXPECT_EQ(&printers->Current(), office) << "the chosen printer stays current";
}

TEST_F(PrintJobTest, AnUnmatchedPrinterNameWinsOverAnEmptyGrid) {
  // With no body rows, an unknown name still gives the printer message. The grid's emptiness is
  // reported only once the name matches.
  MakeGrid(0, {1000});
  EXPECT_EQ(caldrino->PrintFromFlexGrid("Nobody", options), "Invalid Printer Name");
  EXPECT_EQ(Print(), "There is no Data on the grid");
  EXPECT_TRUE(office->Documents().empty());
}

TEST_F(PrintJobTest, MissingGridOrFormIsReportedWithoutADocument) {
  // A missing form or grid is reported before a document begins, so there is nothing to kill.
  caldrino->setActFrm(nullptr);
  EXPECT_EQ(Print(), "Object variable or With block variable not set");
  caldrino->setActFrm(&form);
  caldrino->setFgrid(nullptr);
  EXPECT_EQ(Print(), "Object variable or With block variable not set");
  EXPECT_TRUE(office->Documents().empty());
  EXPECT_EQ(std::count(office->Calls().begin(), office->Calls().end(), "KillDoc"), 0);
}

TEST_F(PrintJobTest, AFormWhoseWRoundsToZeroFailsBeforeTheDocument) {
  // A "W" of 0.4 twips rounds to zero characters' divisor, and the job fails before a document is
  // begun.
  host::FixedWidthHostForm narrow(0.4);
  caldrino->setActFrm(&narrow);
  EXPECT_EQ(Print(), "Division by zero");
  EXPECT_TRUE(office->Documents().empty());
}

TEST_F(PrintJobTest, AGroupColumnOutsideTheGridAbandonsTheBegunDocument) {
  // Column 7 lies outside the two-column grid and is only found out after the document has begun.
  // The job kills the document, and EndDoc comes last.
  options.GpHeadDiffBy = HBold;
  options.GpHeadCol = 7;
  EXPECT_EQ(Print(), "Invalid Col value");
  EXPECT_EQ(Document().state, host::DocumentState::Killed);
  const std::vector<std::string>& calls = office->Calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2], "KillDoc");
  EXPECT_EQ(calls.back(), "EndDoc");
}

struct MarginCase {
  // The margin in the options and the margin the job prints with.
  int32_t given;
  double used;
};

class MarginTest : public PrintJobTest, public ::testing::WithParamInterface<MarginCase> {};

TEST_P(MarginTest, MarginsBelowThreeCountAsTwo) {
  options.LeftMargin = GetParam().given;
  options.TopMargin = GetParam().given;
  options.PrintDateReqLastPage = false;
  ASSERT_EQ(Print(), "");
  const host::PrintedText* name = Find("Name");
  ASSERT_NE(name, nullptr);
  EXPECT_DOUBLE_EQ(name->x, GetParam().used);
  // The empty line of the first-page block and that of the heading band,
  // then the rule above the heading row.
  EXPECT_NEAR(name->y, GetParam().used + 2.2 + 0.1, 1e-9);
  const host::PrintedRule& top = Page(0).rules.front();
  // The top rule runs from the left margin to the page's width less the same margin on the right.
  EXPECT_DOUBLE_EQ(top.x2 - top.x1, 96 - 2 * GetParam().used) << "the right margin is the left";
}

INSTANTIATE_TEST_SUITE_P(Cases, MarginTest,
                         ::testing::Values(MarginCase{3, 3}, MarginCase{5, 5}, MarginCase{2, 2},
                                           MarginCase{1, 2}, MarginCase{0, 2}, MarginCase{-4, 2}));

TEST_F(PrintJobTest, FontSizeBelowEightIsRaisedAndWrittenBack) {
  // 6 is raised to 8 and written into the caller's options. The company name prints at base + 2 in
  // bold, the heading band at base + 1 in bold, and the body at the base size in Arial.
  options.LngFontSize = 6;
  options.CompanyName = "ACME";
  ASSERT_EQ(Print(), "");
  EXPECT_EQ(options.LngFontSize, 8);
  EXPECT_EQ(Find("ACME")->size, 10);
  EXPECT_TRUE(Find("ACME")->bold);
  EXPECT_EQ(Find("Name")->size, 9) << "heading band: one point up, bold";
  EXPECT_TRUE(Find("Name")->bold);
  EXPECT_EQ(Find("Apples")->size, 8);
  EXPECT_FALSE(Find("Apples")->bold);
  EXPECT_EQ(Find("Apples")->fontName, "Arial");
}

TEST_F(PrintJobTest, LargerFontSizesAreKept) {
  options.LngFontSize = 12;
  ASSERT_EQ(Print(), "");
  EXPECT_EQ(options.LngFontSize, 12);
  EXPECT_EQ(Find("Apples")->size, 12);
  // The heading band stays one point above the base.
  EXPECT_EQ(Find("Name")->size, 13);
}

TEST_F(PrintJobTest, EveryJobSetsItsStateAgain) {
  options.LngFontSize = 12;
  options.LeftMargin = 6;
  ASSERT_EQ(Print(), "");
  ReportOptions defaults;
  // A second job with default options: the third text shows neither the 12-point font nor the
  // margin of 6 from the job before.
  ASSERT_EQ(caldrino->PrintFromFlexGrid("Office", defaults), "");
  const host::PrintedText& apples = office->Documents().back().pages[0].texts.at(2);
  EXPECT_EQ(apples.text, "Apples");
  EXPECT_EQ(apples.size, 8);
  EXPECT_DOUBLE_EQ(apples.x, 2);
}

}  // namespace
}  // namespace gridkit::print::test

namespace gridkit::print::test {
namespace {

// Margins or type with no room for a line would print empty pages without
// end: the job ends with the reason, before any document.
TEST_F(PrintJobTest, OptionsThatLeaveNoRoomOnThePageEndTheJob) {
  struct Case {
    int32_t left;
    int32_t top;
    int32_t size;
    std::string reason;
  };
  // A top margin of the largest 32-bit value leaves no lines. The same value as a font size fails
  // before any layout. 1638 points leaves no room for a line.
  const Case cases[] = {
      {2, 2147483647, 8, "The margins (2 characters, 2147483647 lines) leave no room"},
      {2, 2, 2147483647, "Font size too large for the printer"},
      {2, 2, 1638, "leave no room on the page for the report in 1638-point type"},
  };
  for (const Case& c : cases) {
    options.LeftMargin = c.left;
    options.TopMargin = c.top;
    options.LngFontSize = c.size;
    const std::string result = Print();
    // The reason is checked as a part of the result text.
    EXPECT_NE(result.find(c.reason), std::string::npos) << result;
    EXPECT_TRUE(office->Documents().empty()) << c.reason;
  }
}

// A left margin wider than the page prints all the same: without page heads
// nothing needs the line's width, and the columns are lost at the paper's
// edge, as in any report too wide.
TEST_F(PrintJobTest, ALeftMarginWiderThanThePagePrintsWithoutPageHeads) {
  // 200 characters of margin on a page 96 wide still prints, because no page head needs the line's
  // width.
  options.LeftMargin = 200;
  EXPECT_EQ(Print(), "");
  EXPECT_EQ(Document().state, host::DocumentState::Ended);
  // A fresh printer, so this job's record is not mixed with the document of the job before.
  UsePrinter(96, 60);
  options.PageHead1 = "Sales";
  // A head to cut to a negative width ends the job with this message.
  EXPECT_EQ(Print(), "Invalid procedure call or argument") << "a head to cut to no width";
}

}  // namespace
}  // namespace gridkit::print::test

namespace gridkit::print::test {
namespace {

// Pages are counted in 32 bits: page 32,768 is not page -32,768.
TEST_F(PrintJobTest, PagesPast32767KeepTheirNumbers) {
  // A page of 7 lines holds the furniture and one body row.
  UsePrinter(96, 7);  // one body row a page
  MakeGrid(32770, {1000}, 0);
  options.PrintDateReqLastPage = false;
  ASSERT_EQ(Print(), "");
  ASSERT_GT(Document().pages.size(), 32768u);
  // Index 32767 is the 32,768th page; its footer must carry 32768, not a wrapped number.
  const std::vector<std::string> texts = Texts(32767);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "To Be Continued........ Page No : 32768"),
            texts.end());
}

}  // namespace
}  // namespace gridkit::print::test
