// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "gridkit/host/error.h"
#include "gridkit/host/regional/date_serial.h"
#include "lookup_fixture.h"

namespace gridkit::lookup::testing {
namespace {

// Builds a set of count wide-text fields named f0, f1 and so on, all with the same declared size
// and no rows, so a test can choose the field count and the width inputs on their own.
host::MemoryRecordSet SetOfFields(int count, int32_t definedSize = 10) {
  std::vector<FieldDesign> fields;
  for (int i = 0; i < count; ++i)
    fields.push_back({"f" + std::to_string(i), host::ado::adVarWChar, definedSize});
  return host::MemoryRecordSet(std::move(fields));
}

using GenViewFillTest = LookupFixture;

// The grid holds one header row and one row per record, so five rows mean the header plus the four
// customers. Cells are copied as stored, so " A1 " keeps its spaces. The null city and balance of
// B1 show as empty strings.
TEST_F(GenViewFillTest, FillsHeadersCellsAndAlignmentFromTheRecordSet) {
  auto set = Customers();
  EXPECT_EQ(Run(*set, "{esc}"), "0");
  const host::GridSnapshot& grid = ShownGrid();
  ASSERT_EQ(grid.rows, 5);
  EXPECT_EQ(grid.cells[0], (std::vector<std::string>{"Code", "Name", "City", "Balance"}));
  EXPECT_EQ(grid.cells[1], (std::vector<std::string>{" A1 ", "ALPHA", "Gold", "22.00"}));
  EXPECT_EQ(grid.cells[2][3], "12.50");
  EXPECT_EQ(grid.cells[4], (std::vector<std::string>{"B1", "DELTA", "", ""}));
  // Four fields: 1500 and 3000; a declared size of 3 is raised to 800, 8 lowered to 1150.
  EXPECT_EQ(grid.colWidths, (std::vector<int32_t>{1500, 3000, 800, 1150}));
  EXPECT_EQ(grid.colAlignments[1], 1);
  EXPECT_EQ(grid.row, 1);
  // Filling reads the set through to its end and leaves the cursor there; a later test calls
  // MoveFirst before reusing the set.
  EXPECT_TRUE(set->IsEOF());
  // 3780 is the designed height, shown because no information line was asked for.
  EXPECT_EQ(Shown().height, 3780);
  EXPECT_EQ(Shown().caption, "");
}

struct WidthCase {
  int fields;
  int32_t definedSize;
  std::vector<int32_t> widths;
};

class ColumnWidthTest : public LookupFixture, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(ColumnWidthTest, FollowsTheFieldCountAndDeclaredSizes) {
  const WidthCase& c = GetParam();
  auto set = SetOfFields(c.fields, c.definedSize);
  // One row of "x" in every field, so the grid has a data row; the widths depend only on the field
  // count and the declared size.
  set.AddRow(std::vector<Variant>(static_cast<size_t>(c.fields), Variant("x")));
  Run(set, "{esc}");
  EXPECT_EQ(ShownGrid().colWidths, c.widths);
}

// With two or four fields the first two columns get 1500 and 3000. With five they narrow to 900
// and 1500. The columns after them stay between 800 and 1150 whatever the declared size: 4 gives
// 960, 3 rises to 800, 5 falls to 1150.
INSTANTIATE_TEST_SUITE_P(
    Widths, ColumnWidthTest,
    ::testing::Values(WidthCase{2, 10, {1500, 3000}}, WidthCase{4, 4, {1500, 3000, 960, 960}},
                      WidthCase{5, 3, {900, 1500, 800, 800, 800}},
                      WidthCase{5, 5, {900, 1500, 1150, 1150, 1150}},
                      // a memo's huge declared size does not overflow the product
                      WidthCase{3, host::kLongFieldSize, {1500, 3000, 1150}}));

// Both forced widths name column 3, so the second one, 100, is applied last and wins. The 5000
// given by the first is not pulled down into the 800 to 1150 range either. Column numbers here
// count from 1, which is why column 3 is checked at index 2.
TEST_F(GenViewFillTest, ForcedWidthsAreNotClampedAndTheSecondWins) {
  auto set = SetOfFields(5);
  set.AddRow(std::vector<Variant>(5, Variant("x")));
  Run(set, "{esc}", {.Setwidcol1 = 3, .Sizwidcol1 = 5000, .Setwidcol2 = 3, .Sizwidcol2 = 100});
  EXPECT_EQ(ShownGrid().colWidths[2], 100);
  Run(set, "{esc}", {.Setwidcol1 = 1, .Sizwidcol1 = 5000, .Setwidcol2 = 2, .Sizwidcol2 = 10});
  EXPECT_EQ(ShownGrid().colWidths[0], 5000);
  EXPECT_EQ(ShownGrid().colWidths[1], 10);
}

// Only the first character is raised. "2nd" stays as it is because a digit has no upper case, and
// "élan" becomes "Élan", so the change also works on a character beyond ASCII.
TEST_F(GenViewFillTest, HeadersCapitaliseOnlyTheFirstCharacter) {
  host::MemoryRecordSet set({{"itemcode"}, {"2nd"}, {"Name"}, {"élan"}});
  set.AddRow({"a", "b", "c", "d"});
  Run(set, "{esc}");
  EXPECT_EQ(ShownGrid().cells[0], (std::vector<std::string>{"Itemcode", "2nd", "Name", "Élan"}));
}

TEST_F(GenViewFillTest, CellTextsByType) {
  host::MemoryRecordSet set({{"code"},
                             {"amount", host::ado::adDouble},
                             {"price", host::ado::adCurrency},
                             {"day", host::ado::adDBTimeStamp},
                             {"ok", host::ado::adBoolean},
                             {"big", host::ado::adBigInt}});
  // The big integer is one above 2^53, so it would lose its last digit if it passed through a
  // double; the expected text keeps it exact.
  set.AddRow({"a", 12.5, host::Decimal::FromText("12.50"), host::Date{46004.5}, true,
              int64_t{9007199254740993}});
  // 2.675 rounds to two places and shows as "2,68". A whole date serial shows only the date. A
  // null big integer shows as an empty cell.
  set.AddRow({"b", 2.675, 3.0, host::Date{46004}, false, host::Null{}});
  // Texts a double column holds show as they are; dates before 1900 show in
  // the same form as the others.
  set.AddRow({"c", "N/A", host::Null{}, host::Date{*host::AnyDateSerial(1850, 6, 1)}, host::Null{},
              host::Null{}});
  // Half a day before a date earlier than 1900 shows as noon of the day before, not as noon of the
  // same day.
  set.AddRow({"d", "12,5", host::Null{}, host::Date{*host::AnyDateSerial(1850, 6, 1) - 0.5},
              host::Null{}, host::Null{}});
  // Regional settings are set before the run. Under them, double cells use a comma and two
  // decimals, as in "12,50". Currency cells are not formatted that way: they show "12.5" and "3".
  toolkit_.setRegional(host::RegionalSettings::GermanGermany());
  Run(set, "{esc}");
  const auto& cells = ShownGrid().cells;
  EXPECT_EQ(cells[1], (std::vector<std::string>{"a", "12,50", "12.5", "13.12.2025 12:00:00", "True",
                                                "9007199254740993"}));
  EXPECT_EQ(cells[2], (std::vector<std::string>{"b", "2,68", "3", "13.12.2025", "False", ""}));
  EXPECT_EQ(cells[3], (std::vector<std::string>{"c", "N/A", "", "01.06.1850", "", ""}));
  EXPECT_EQ(cells[4], (std::vector<std::string>{"d", "12,5", "", "31.05.1850 12:00:00", "", ""}));
}

TEST_F(GenViewFillTest, AnEmptyRecordSetAnswersZeroWithTheMessageOnlyForAnUpperCaseY) {
  // Only the exact string "Y" brings up the message; "y", "Yes" and the empty string all answer
  // "0" without one.
  for (const auto& [msgreq, shown] : {std::pair{"Y", 1u}, {"y", 0u}, {"", 0u}, {"Yes", 0u}}) {
    SCOPED_TRACE(msgreq);
    host::ScriptedMessageBox messages;
    host::HeadlessWindowToolkit toolkit(messages);
    Lookup lookup(toolkit);
    auto set = SetOfFields(3);
    EXPECT_EQ(lookup.genviewfill(set, {.Msgreq = msgreq}), "0");
    ASSERT_EQ(messages.Shown().size(), shown);
    if (shown) {
      EXPECT_EQ(messages.Shown()[0].text, "No Information to View");
      EXPECT_EQ(messages.Shown()[0].title, "Help - Error");
      EXPECT_EQ(messages.Shown()[0].icon, host::MsgIcon::Critical);
      EXPECT_EQ(messages.Shown()[0].buttons, host::MsgButtons::OKOnly);
    }
    // Not shown, still loaded and filled with headers.
    EXPECT_TRUE(lookup.Dialog().Window().Loaded());
    // Even with no rows the headers are filled, capitalised from the field names: "f2" becomes
    // "F2".
    EXPECT_EQ(lookup.Dialog().genview().TextMatrix(0, 2), "F2");
  }
}

// A set whose record count is unknown is treated as empty. It answers "0", shows the message when
// Msgreq is "Y", and never moves the cursor from position 0.
TEST_F(GenViewFillTest, ACursorThatCannotCountIsAnEmptyList) {
  auto set = Customers();
  set->setCountUnknown(true);
  EXPECT_EQ(Run(*set, "{enter}", {.Msgreq = "Y"}), "0");
  EXPECT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(set->Position(), 0u);
}

// Customers has four fields, so any column option above 4 is out of range. The error 9 comes
// before the set moves or the grid gets its headers, as the checks after the loop show.
TEST_F(GenViewFillTest, ColumnNumbersBeyondTheFieldsRaiseSubscriptOutOfRangeBeforeAnythingChanges) {
  auto set = Customers();
  for (GenViewFillOptions options :
       {GenViewFillOptions{.Retfldno = 5}, GenViewFillOptions{.Retfldno2 = 5},
        GenViewFillOptions{.Retfldno3 = 9}, GenViewFillOptions{.Setwidcol1 = 5},
        GenViewFillOptions{.Setwidcol2 = 5}, GenViewFillOptions{.Settextno1 = 5},
        GenViewFillOptions{.Settextno2 = 5}}) {
    try {
      Run(*set, "{enter}", options);
      ADD_FAILURE() << "no error";
    } catch (const host::Error& error) {
      EXPECT_EQ(error.Number(), 9);
    }
  }
  EXPECT_EQ(set->Position(), 0u);
  // Passes if the window is not loaded or its grid was never given the "Code" header.
  EXPECT_FALSE(lookup_.Dialog().Window().Loaded() &&
               lookup_.Dialog().genview().TextMatrix(0, 0) == "Code");
}

// A set with a single field raises a host::Error instead of opening the dialog.
TEST_F(GenViewFillTest, FewerThanTwoFieldsFail) {
  auto set = SetOfFields(1);
  set.AddRow({"x"});
  EXPECT_THROW(Run(set, "{enter}"), host::Error);
}

// With 32767 records the fill stops with error 6 once the grid holds 32767 rows, the header plus
// 32766 records. The last record is never read, so the set is not at its end.
TEST_F(GenViewFillTest, MoreThan32766RecordsOverflowAfterFillingThem) {
  auto set = SetOfFields(2);
  for (int i = 0; i < 32767; ++i)
    set.AddRow({std::to_string(i), "x"});
  try {
    Run(set, "{enter}");
    ADD_FAILURE() << "no error";
  } catch (const host::Error& error) {
    EXPECT_EQ(error.Number(), 6);
  }
  EXPECT_EQ(lookup_.Dialog().genview().Rows(), 32767);
  EXPECT_FALSE(set.IsEOF());
  // Exactly 32,766 records fit.
  auto fits = SetOfFields(2);
  for (int i = 0; i < 32766; ++i)
    fits.AddRow({std::to_string(i), "x"});
  // Ctrl+End goes to the last row, whose first cell holds the last value written by the loop,
  // 32765.
  EXPECT_EQ(Run(fits, "{focus:genview}{ctrl+end}{enter}"), "32765");
}

// Gridwidth and Gridleft hold for one showing only. Each call loads the window afresh, so a call
// without them gets the designed 7725 and 2400 again.
TEST_F(GenViewFillTest, WidthAndLeftOfTheWindow) {
  auto set = Customers();
  Run(*set, "{esc}", {.Gridwidth = 9000, .Gridleft = 300});
  EXPECT_EQ(Shown().width, 9000);
  EXPECT_EQ(Shown().left, 300);
  // The next showing loads the window afresh: the designed measures again.
  Run(*set, "{esc}");
  EXPECT_EQ(Shown().width, 7725);
  EXPECT_EQ(Shown().left, 2400);
}

TEST_F(GenViewFillTest, TheGridIsThirtyNarrowerThanTheWindow) {
  auto set = Customers();
  toolkit_.setScript({});
  set->setCountUnknown(true);  // leaves the dialog loaded to look at
  // With an empty script the showing gets no keys. 8970 is the 9000 given for the window less 30.
  lookup_.genviewfill(*set, {.Gridwidth = 9000});
  EXPECT_EQ(lookup_.Dialog().Window().ConstituentWidth("genview"), 8970);
}

}  // namespace
}  // namespace gridkit::lookup::testing
