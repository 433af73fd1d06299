// SPDX-License-Identifier: MIT
// Which columns print and how wide, and the landscape questions when the
// report is wider than the paper.

#include <gtest/gtest.h>

#include "gridkit/host/text/utf8.h"
#include "print_fixture.h"

namespace gridkit::print::test {
namespace {

// The first question, shown with Yes, No and Cancel when the rounded width of the columns is more
// than the portrait line. It is compared character for character, so its spacing and line breaks
// must stay exactly as they are.
constexpr const char* kTooWide =
    "Document width is exceeding paper With. \r\n\r\nDo you want take printout in Landscape?";
// The second question, asked only after Yes when the landscape line is still too narrow. No to it
// ends the job with "Paper Width Exceeds".
constexpr const char* kStillTooWide =
    "Document width is exceeding, After setting in landscape. Do you want to continue?";

class PageGeometryTest : public PrintFixture {};

TEST_F(PageGeometryTest, ColumnsNoWiderThanOneWAreLeftOut) {
  // With a "W" of 100 twips, 1000 twips is 10 characters and 600 is 6. The 100-twip and 0-twip
  // columns are no wider than one "W", so they are skipped. The 101-twip column counts as 1
  // character.
  MakeGrid(1, {1000, 100, 0, 600, 101});
  FillRow(1, {"a", "narrow", "hidden", "b", "c"});
  ASSERT_EQ(Print(), "");
  // 10 characters of 0.8, then the gap; the 101-twip column is 1 character.
  EXPECT_DOUBLE_EQ(Find("a")->x, 2);
  // The margin of 2, then 10 characters of 0.8 and the gap of 0.4: 2 + 8 + 0.4 = 10.4.
  EXPECT_DOUBLE_EQ(Find("b")->x, 10.4);
  // Column "b" is 6 characters, so 4.8 wide, plus the gap, which puts "c" at 15.6.
  EXPECT_NEAR(Find("c")->x, 10.4 + 4.8 + 0.4, 1e-9);
  for (const std::string& text : Texts()) {
    EXPECT_NE(text, "narrow");
    EXPECT_NE(text, "hidden");
  }
}

TEST_F(PageGeometryTest, WithNoColumnWideEnoughColumnZeroPrintsAlone) {
  // Both widths are at most one "W", so no column qualifies and column 0 prints on its own. Its
  // width of 0 characters empties every text FitText is given.
  MakeGrid(1, {50, 100});
  FillRow(1, {"first", "second"});
  ASSERT_EQ(Print(), "");
  // Column 0 is 0 characters wide: not even "f" fits.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", "Date : 07-Sep-2006   Time : 03:04 PM"}));
}

TEST_F(PageGeometryTest, ColumnAlignmentFollowsTheGridsCodes) {
  MakeGrid(1, {1000, 1000, 1000, 1000});
  FillRow(1, {"L", "C", "R", "G"});
  // Code 0 prints left, 4 centres, 8 right-aligns and 9 prints left.
  grid.setColAlignment(0, 0);
  grid.setColAlignment(1, 4);
  grid.setColAlignment(2, 8);
  grid.setColAlignment(3, 9);
  ASSERT_EQ(Print(), "");
  EXPECT_DOUBLE_EQ(Find("L")->x, 2);
  // Centred: half of the column's 8 less the 0.8 of one character.
  EXPECT_DOUBLE_EQ(Find("C")->x, 10.4 + (8 - 0.8) / 2);
  // Right-aligned: one character in from the column's right edge at 18.8 + 8.
  EXPECT_DOUBLE_EQ(Find("R")->x, 18.8 + 8 - 0.8);
  EXPECT_DOUBLE_EQ(Find("G")->x, 27.2) << "general prints left";
}

// A printer whose characters are 1.5 units wide, so that totals of whole and
// half units come out exactly.
class WidePrinter : public host::RecordingPrinter {
 public:
  using RecordingPrinter::RecordingPrinter;
  double TextWidth(std::string_view text) const override {
    // 1.5 per character, so a column of n characters with its gap takes 1.5n + 0.4.
    return static_cast<double>(host::CharCount(text)) * 1.5;
  }
};

struct WidthCase {
  const char* name;
  std::vector<int32_t> widths;  // characters of 1.5, each with a gap of 0.4
  // The margins of 2 on each side take 4 from the page's width.
  double pageWidth;             // the printable width is 4 less
  double pageHeight;            // landscape: twice this wide
  std::vector<host::MsgResult> answers;
  std::string expectedResult;
  size_t expectedQuestions;
  int16_t expectedOrientation;
};

class WidthCheckTest : public PrintFixture, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(WidthCheckTest, AsksOnlyWhenTheRoundedTotalIsWider) {
  const WidthCase& c = GetParam();
  // UsePrinter always adds a plain RecordingPrinter, so the printers are rebuilt here around a
  // WidePrinter. The Caldrino is then recreated and rewired to the form and the grid so that it
  // sees them.
  printers = std::make_unique<host::RecordingPrinters>();
  office = static_cast<host::RecordingPrinter*>(
      &printers->Add(std::make_unique<WidePrinter>("Office", c.pageWidth, c.pageHeight)));
  caldrino = std::make_unique<Caldrino>(*printers, messages, clock);
  caldrino->setActFrm(&form);
  caldrino->setFgrid(&grid);
  std::vector<int32_t> twips;
  for (int32_t chars : c.widths)
    twips.push_back(chars * 100);
  MakeGrid(1, twips);
  for (host::MsgResult answer : c.answers)
    messages.Answer(answer);

  EXPECT_EQ(Print(), c.expectedResult);
  ASSERT_EQ(messages.Shown().size(), c.expectedQuestions);
  if (c.expectedQuestions > 0) {
    EXPECT_EQ(messages.Shown()[0].text, kTooWide);
    EXPECT_EQ(messages.Shown()[0].buttons, host::MsgButtons::YesNoCancel);
    EXPECT_EQ(messages.Shown()[0].icon, host::MsgIcon::Question);
    EXPECT_EQ(messages.Shown()[0].title, "");
  }
  if (c.expectedQuestions > 1) {
    EXPECT_EQ(messages.Shown()[1].text, kStillTooWide);
    EXPECT_EQ(messages.Shown()[1].buttons, host::MsgButtons::YesNo);
  }
  // Orientation 1 stays when no question is asked or the answer is No; Yes switches to 2.
  EXPECT_EQ(office->Orientation(), c.expectedOrientation);
  if (c.expectedResult.empty()) {
    EXPECT_EQ(Page(0).orientation, c.expectedOrientation);
  } else {
    EXPECT_TRUE(office->Documents().empty()) << "nothing printed";
  }
}

using host::MsgResult;
// k805 is 51 characters × 1.5 = 76.5, plus 10 gaps of 0.4, which makes 80.5. k815 is 53 × 1.5 =
// 79.5, plus 5 gaps, which makes 81.5.
const std::vector<int32_t> k805{5, 5, 5, 5, 5, 5, 5, 5, 5, 6};  // 80.5
const std::vector<int32_t> k815{10, 10, 10, 10, 13};            // 81.5

// Totals are rounded half to even. 77 against a line of 81 − 4 asks nothing. 80.5 rounds to 80
// against 80, so nothing is asked. 81.5 rounds to 82, which is over 81 and over 80, so the
// question comes. On the 40 × 40 page the line stays 36 after the switch, so the second question
// follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, WidthCheckTest,
    ::testing::Values(
        WidthCase{"EqualAsksNothing", {10, 10, 10, 10, 10}, 81, 60, {}, "", 0, 1},
        WidthCase{"HalfRoundsDownToEven", k805, 84, 60, {}, "", 0, 1},
        WidthCase{"HalfRoundsUpToEven", k815, 85, 60, {MsgResult::No}, "", 1, 1},
        WidthCase{"NoPrintsInPortraitTooWide", k815, 84, 60, {MsgResult::No}, "", 1, 1},
        WidthCase{
            "CancelEndsTheJob", k815, 84, 60, {MsgResult::Cancel}, "Paper Width Exceeds", 1, 1},
        WidthCase{"YesSwitchesToLandscape", k815, 84, 60, {MsgResult::Yes}, "", 1, 2},
        WidthCase{"YesYesPrintsInLandscapeTooWide",
                  k815,
                  40,
                  40,
                  {MsgResult::Yes, MsgResult::Yes},
                  "",
                  2,
                  2},
        WidthCase{"YesNoEndsTheJob",
                  k815,
                  40,
                  40,
                  {MsgResult::Yes, MsgResult::No},
                  "Paper Width Exceeds",
                  2,
                  2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gridkit::print::test
