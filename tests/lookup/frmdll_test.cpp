// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "lookup_fixture.h"

namespace gridkit::lookup::testing {
namespace {

struct ScriptCase {
  const char* name;
  const char* keys;
  GenViewFillOptions options;
  std::string answer;
  int32_t row;  // the grid's current row at the end
};

class PickTest : public LookupFixture, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(PickTest, AnswersThePickedRow) {
  const ScriptCase& c = GetParam();
  auto set = Customers();
  EXPECT_EQ(Run(*set, c.keys, c.options), c.answer);
  EXPECT_EQ(ShownGrid().row, c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, PickTest,
    ::testing::Values(
        // txtdata searches column 0 with what it shows
        ScriptCase{"TypeAThenB", "AB{enter}", {}, "AB1", 2},
        ScriptCase{"BackspaceReturnsTheSearch", "AB{bs}{enter}", {}, "AB1", 2},
        ScriptCase{"BackspaceToEmptyMatchesRowOne", "B{bs}{focus:genview}{enter}", {}, " A1 ", 1},
        ScriptCase{"LetterCaseMatters", "ab{enter}", {}, " A1 ", 1},
        ScriptCase{"ATrailingSpaceNeverMatches", "B {enter}", {}, "B1", 4},
        ScriptCase{"NoMatchLeavesTheRow", "Z{enter}", {}, " A1 ", 1},
        // Enter in an empty txtdata or txtfind does nothing; Escape then cancels
        ScriptCase{"EnterInEmptyTxtdata", "{enter}", {}, "0", 1},
        ScriptCase{"EnterInEmptyTxtfind", "{focus:txtfind}{enter}", {}, "0", 1},
        // txtfind upper-cases what is typed and searches column 1
        ScriptCase{"TxtfindUpperCases", "{focus:txtfind}d{enter}", {}, "B1", 4},
        ScriptCase{"TxtfindFindsOnlyUpperCaseTexts", "{focus:txtfind}ch{enter}", {}, " A1 ", 1},
        // the grid: keys move the row, characters type into txtdata
        ScriptCase{"GridArrowsAndEnter", "{focus:genview}{down}{down}{enter}", {}, "AB2", 3},
        ScriptCase{"GridTypingSearches", "{focus:genview}AB{enter}", {}, "AB1", 2},
        ScriptCase{"GridBackspace", "{focus:genview}B{bs}A{enter}", {}, "AB1", 2},
        ScriptCase{"ClickPicksTheRow", "{click:3}", {}, "AB2", 3},
        // the three answer shapes: the first trimmed only when joined
        ScriptCase{"FirstColumnUntrimmed", "{focus:genview}{enter}", {}, " A1 ", 1},
        ScriptCase{"JoinedWithTheSecond", "{focus:genview}{enter}", {.Retfldno2 = 3}, "A1-Gold", 1},
        ScriptCase{"JoinedWithTwo",
                   "{focus:genview}{enter}",
                   {.Retfldno2 = 3, .Retfldno3 = 4},
                   "A1-Gold\\22.00",
                   1},
        ScriptCase{
            "ThirdAloneChangesNothing", "{focus:genview}{enter}", {.Retfldno3 = 4}, " A1 ", 1},
        ScriptCase{"AnswerColumn", "AB{enter}", {.Retfldno = 2}, "BRAVO", 2},
        ScriptCase{"AnswerColumnBelowOneIsTheFirst", "AB{enter}", {.Retfldno = -3}, "AB1", 2},
        // cancels
        ScriptCase{"Escape", "AB{esc}", {}, "0", 2},
        ScriptCase{"EscapeInTheGrid", "{focus:genview}{down}{esc}", {}, "0", 2},
        ScriptCase{"CloseCommand", "AB{close}", {}, "0", 2},
        ScriptCase{"ScriptEndsOpen", "AB", {}, "0", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LookupFixture, AClickSearchesTheSecondColumnWithTheAnswerCellFirst) {
  // The answer column's text goes into txtfind, whose search of column 1
  // may move the row before the pick.
  host::MemoryRecordSet set({{"code"}, {"name"}});
  set.AddRow({"X1", "ZED"});
  set.AddRow({"ZED", "Q"});
  set.AddRow({"X2", "ZEDA"});
  EXPECT_EQ(Run(set, "{click:2}"), "X1");
}

TEST_F(LookupFixture, TheSearchScrollsTheRowToTheTop) {
  auto set = Customers();
  Run(*set, "AB{esc}");
  EXPECT_EQ(ShownGrid().topRow, 2);
  EXPECT_EQ(Shown().BoxText("txtdata"), "AB");
}

TEST_F(LookupFixture, ACharacterBeyondTheBasicPlaneTypedInTheGridArrivesWhole) {
  auto set = Customers();
  Run(*set, "{focus:genview}A\U0001F600\u00E9{esc}");
  EXPECT_EQ(Shown().BoxText("txtdata"), "A\U0001F600\u00E9");
}

TEST_F(LookupFixture, KeybufFollowsWhatTxtdataShows) {
  // Typing in the grid feeds txtdata; typing in txtdata afterwards extends
  // that same text.
  auto set = Customers();
  EXPECT_EQ(Run(*set, "{focus:genview}A{focus:txtdata}{end}B{enter}"), "AB1");
  EXPECT_EQ(lookup_.Dialog().keybuf(), "AB");
  // Backspace in an empty txtdata changes nothing.
  EXPECT_EQ(Run(*set, "{bs}{focus:genview}{down}{focus:txtdata}{bs}{esc}"), "0");
  EXPECT_EQ(ShownGrid().row, 2);
}

TEST_F(LookupFixture, InformationLinesShowFromTheFirstRowChangeAndGrowTheWindow) {
  auto set = Customers();
  Run(*set, "{focus:genview}{down}{esc}", {.Settextno1 = 3, .Settextno2 = 4});
  EXPECT_EQ(Shown().height, 4575);
  EXPECT_EQ(Shown().LabelCaption("lbstext"), "City : Iron");
  EXPECT_EQ(Shown().LabelCaption("lbstext2"), "Balance : 12.50");

  // A change of column shows them too.
  Run(*set, "{focus:genview}{right}{esc}", {.Settextno1 = 3});
  EXPECT_EQ(Shown().height, 4575);
  EXPECT_EQ(Shown().LabelCaption("lbstext"), "City : Gold");

  // Not before the first change of row or column.
  Run(*set, "{esc}", {.Settextno1 = 3});
  EXPECT_EQ(Shown().height, 3780);
  EXPECT_EQ(Shown().LabelCaption("lbstext"), "");

  // The second line needs the first.
  Run(*set, "{focus:genview}{down}{esc}", {.Settextno2 = 4});
  EXPECT_EQ(Shown().height, 3780);
  EXPECT_EQ(Shown().LabelCaption("lbstext2"), "");
}

TEST_F(LookupFixture, TheFirstColumnCanBeAnInformationLine) {
  auto set = Customers();
  Run(*set, "AB{esc}", {.Settextno1 = 1});
  EXPECT_EQ(Shown().LabelCaption("lbstext"), "Code : AB1");
}

TEST_F(LookupFixture, TheDialogIsReusedAndRetstrSurvives) {
  auto set = Customers();
  EXPECT_EQ(Run(*set, "AB{enter}", {.frmcap = "Customers"}), "AB1");
  EXPECT_EQ(Shown().caption, "Customers");
  // The pick unloaded the window from txtdata's own key handler; nothing
  // that ran after it loaded the window again.
  EXPECT_FALSE(lookup_.Dialog().Window().Loaded());
  frmdll* first = &lookup_.Dialog();
  // An empty call answers "0" without touching retstr.
  host::MemoryRecordSet empty({{"a"}, {"b"}});
  EXPECT_EQ(Run(empty, ""), "0");
  EXPECT_EQ(lookup_.retstr(), "AB1");
  EXPECT_EQ(&lookup_.Dialog(), first);
  // The next showing starts afresh: empty boxes, the designed caption replaced.
  set->MoveFirst();
  EXPECT_EQ(Run(*set, "{focus:genview}{enter}"), " A1 ");
  EXPECT_EQ(Shown().BoxText("txtdata"), "");
  EXPECT_EQ(Shown().caption, "");
}

TEST_F(LookupFixture, ActivationPutsTheFocusInTxtdataAndClearsTxtfind) {
  auto set = Customers();
  set->setCountUnknown(true);
  lookup_.genviewfill(*set);
  lookup_.Dialog().txtfind().setText("OLD");
  set->setCountUnknown(false);
  toolkit_.setScript(host::ParseWindowScript("{esc}"));
  lookup_.genviewfill(*set);
  EXPECT_EQ(Shown().BoxText("txtfind"), "");
}

TEST_F(LookupFixture, ClassOneNeedsAToolkitAndKeepsTheFirst) {
  auto set = Customers();
  if (!Class1::Process()) {
    try {
      Class1::genviewfill(*set);
      ADD_FAILURE() << "no error";
    } catch (const host::Error& error) {
      EXPECT_EQ(error.Number(), 91);
    }
  }
  static host::ScriptedMessageBox messages;
  static host::HeadlessWindowToolkit toolkit(messages);
  toolkit.setScript(host::ParseWindowScript("AB{enter}"));
  Class1::UseToolkit(toolkit);
  EXPECT_FALSE(Class1::UseToolkit(toolkit_));
  EXPECT_EQ(&Class1::Process()->Toolkit(), &toolkit);
  EXPECT_EQ(Class1::genviewfill(*set), "AB1");
  // Through an instance of the host's own.
  Class1 mine;
  set->MoveFirst();
  EXPECT_EQ(mine.genviewfill(*set, {.Retfldno = 2}), "BRAVO");
  EXPECT_EQ(Class1::Process()->retstr(), "BRAVO");
}

}  // namespace
}  // namespace gridkit::lookup::testing
