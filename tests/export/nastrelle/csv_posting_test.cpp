// SPDX-License-Identifier: MIT
// FlexGridToCsv: the file's lines (headings, rows, merged rows, trimmed and
// quoted fields, CR LF), its place, its failures, and the spreadsheet that
// opens it.

#include "gridkit/export/nastrelle/flex_grid_to_csv_posting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/host/testing/scripted_message_box.h"

namespace gridkit::csv {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Table = std::vector<std::vector<std::string>>;

// Each test gets its own folder under the temp directory, named by process id and test name. It is
// cleared before use, so leftovers from an earlier run cannot satisfy the checks.
class CsvPostingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("gridkit-csv-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  engine::MemoryFlexGrid& Grid(const Table& rows) {
    const auto cols = rows.empty() ? 0 : static_cast<int32_t>(rows.front().size());
    // The first row is fixed unless the table is empty, in which case the grid has no fixed rows.
    grid_ = engine::MemoryFlexGrid(static_cast<int32_t>(rows.size()), cols, rows.empty() ? 0 : 1);
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t c = 0; c < rows[r].size(); ++c)
        grid_.setTextMatrix(static_cast<int32_t>(r), static_cast<int32_t>(c), rows[r][c]);
    }
    return grid_;
  }

  void Export(const std::string& head1 = {}, const std::string& head2 = {}) {
    FlexGridToCsvPosting posting(spreadsheets_.Factory(), messages_);
    posting.setOutputFolder(folder_.string());
    posting.setArgFG(&grid_);
    posting.FlexGridToCsv(head1, head2);
  }

  // The output name is fixed. Each export into the same folder writes this one file.
  fs::path File() const { return folder_ / "FlexGrid.Csv"; }
  std::string Bytes() const {
    // Binary mode keeps CR LF and any non-UTF-8 bytes exactly as written.
    std::ifstream in(File(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const host::ShownMessage& box : messages_.Shown())
      texts.push_back(box.title + ": " + box.text);
    return texts;
  }

  fs::path folder_;
  engine::MemoryFlexGrid grid_;
  host::ScriptedMessageBox messages_;
  // Default options, so the spreadsheet records no operation log here, unlike the logging
  // instances in the sheet tests.
  engine::InProcessSpreadsheets spreadsheets_;
};

// A case holds the grid texts, the grid rows to set as merged, both headings, and the exact bytes
// the file must contain.
struct LinesCase {
  std::string name;
  Table grid;
  std::vector<int32_t> mergedRows;
  std::string head1;
  std::string head2;
  std::string file;
};

void PrintTo(const LinesCase& c, std::ostream* os) {
  *os << c.name;
}

class CsvLinesTest : public CsvPostingTest, public ::testing::WithParamInterface<LinesCase> {};

// Every case must show no box and must produce the file byte for byte.
TEST_P(CsvLinesTest, WritesTheLines) {
  const LinesCase& c = GetParam();
  Grid(c.grid);
  for (int32_t row : c.mergedRows)
    grid_.setMergeRow(row, true);
  Export(c.head1, c.head2);
  EXPECT_THAT(BoxTexts(), IsEmpty());
  EXPECT_EQ(Bytes(), c.file);
}

// The case name becomes the test name through the last argument.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvLinesTest,
    ::testing::Values(
        LinesCase{
            "NoHeadings", {{"Name", "Qty"}, {"Tea", "3"}}, {}, "", "", "Name,Qty\r\nTea,3\r\n"},
        LinesCase{"BlankHeadingWritesNoLinePaddedOneKeepsItsBlanks",
                  {{"Name"}},
                  {},
                  "   ",
                  "  Stock  ",
                  "  Stock  \r\nName\r\n"},
        LinesCase{"FieldsAreTrimmed", {{" Name ", "\tQty"}}, {}, "", "", "Name,Qty\r\n"},
        LinesCase{"AnEmptyRowOfThreeColumnsIsTwoCommas",
                  {{"a", "b", "c"}, {"", " ", ""}},
                  {},
                  "",
                  "",
                  "a,b,c\r\n,,\r\n"},
        LinesCase{"AnEmptyRowOfOneColumnIsNoLine", {{"a"}, {" "}, {"b"}}, {}, "", "", "a\r\nb\r\n"},
        LinesCase{"AMergedRowIsItsFirstText",
                  {{"Name", "Qty"}, {"Group A", "Group A"}, {"Tea", "3"}},
                  {1},
                  "",
                  "",
                  "Name,Qty\r\nGroup A\r\nTea,3\r\n"},
        LinesCase{"AMergedRowWithABlankFirstCellIsNoLine",
                  {{"a", "b"}, {"", "x"}},
                  {1},
                  "",
                  "",
                  "a,b\r\n"},
        // Quoted so that the file keeps the grid: a comma, a quote, a line
        // break each stay inside their field.
        LinesCase{"FieldsThatWouldSplitAreQuoted",
                  {{"Amount", "Note"}, {"1,500", "say \"hi\""}, {"two\nlines", "cr\rhere"}},
                  {},
                  "Sales, North",
                  "",
                  "\"Sales, North\"\r\nAmount,Note\r\n\"1,500\",\"say \"\"hi\"\"\"\r\n"
                  "\"two\nlines\",\"cr\rhere\"\r\n"},
        LinesCase{"AMergedRowsTextIsQuotedToo",
                  {{"a", "b"}, {"x,y", "x,y"}},
                  {1},
                  "",
                  "",
                  "a,b\r\n\"x,y\"\r\n"},
        LinesCase{"TextIsWrittenAsUtf8",
                  {{"Café", "Größe"}},
                  {},
                  "",
                  "",
                  "Caf\xC3\xA9,Gr\xC3\xB6\xC3\x9F"
                  "e\r\n"},
        // Latin-1 bytes, in a heading and a cell, are no UTF-8: the file
        // stays UTF-8 with U+FFFD in their place.
        LinesCase{"TextThatIsNotUtf8IsReplaced",
                  {{"M\xFCller", "ok"}},
                  {},
                  "K\xF6ln, 2026",
                  "",
                  "\"K\xEF\xBF\xBDln, 2026\"\r\nM\xEF\xBF\xBDller,ok\r\n"}),
    [](const auto& info) { return info.param.name; });

// Unlike the sheet export, the CSV writes hidden columns as well: width 0 on column 1 still gives
// "b".
TEST_F(CsvPostingTest, HiddenColumnsAreWrittenLikeTheOthers) {
  Grid({{"a", "b", "c"}});
  grid_.setColWidth(1, 0);
  Export();
  EXPECT_EQ(Bytes(), "a,b,c\r\n");
}

TEST_F(CsvPostingTest, TheSpreadsheetOpensTheFileAndIsShown) {
  Grid({{"Name", "Qty"}, {"Tea", "3"}, {"=HYPERLINK(\"x\")", "+1+1"}});
  Export("Stock");
  ASSERT_EQ(spreadsheets_.Started().size(), 1u);
  engine::InProcessApplication& app = spreadsheets_.Last();
  EXPECT_TRUE(app.Visible());
  engine::InProcessWorksheet& sheet = app.Book(1).Sheet(1);
  EXPECT_EQ(sheet.Cell(1, 1).text, "Stock");
  EXPECT_EQ(sheet.Cell(3, 2).number, 3);
  // Data never becomes a formula.
  EXPECT_EQ(sheet.Cell(4, 1).kind, host::CellKind::Text);
  EXPECT_EQ(sheet.Cell(4, 1).text, "=HYPERLINK(\"x\")");
  // "+1+1" also stays text, so a leading plus does not turn into a formula either.
  EXPECT_EQ(sheet.Cell(4, 2).kind, host::CellKind::Text);
}

// The second export overwrites the first file and does not append to it. Each call starts its own
// spreadsheet.
TEST_F(CsvPostingTest, TwiceInARowReplacesTheFileAndStartsASecondSpreadsheet) {
  Grid({{"first"}});
  Export();
  Grid({{"second"}});
  Export();
  EXPECT_EQ(Bytes(), "second\r\n");
  EXPECT_EQ(spreadsheets_.Started().size(), 2u);
}

// Not even root may make a file in /sys.
TEST_F(CsvPostingTest, AFolderThatCannotBeWrittenGivesOneBoxWithTheSystemsError) {
  // Every field is set except the folder, which is /sys.
  Grid({{"a"}});
  FlexGridToCsvPosting posting(spreadsheets_.Factory(), messages_);
  posting.setOutputFolder("/sys");
  posting.setArgFG(&grid_);
  posting.FlexGridToCsv();
  // Exactly one box is shown for the failure, with no follow-on box from the spreadsheet step.
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_EQ(messages_.Shown()[0].title, "Vorlix Csv Posting");
  EXPECT_THAT(messages_.Shown()[0].text, ::testing::StartsWith("Error : 75 - "));
  EXPECT_THAT(messages_.Shown()[0].text, ::testing::HasSubstr("ermission denied"));
  EXPECT_EQ(messages_.Shown()[0].icon, host::MsgIcon::Critical);
  // The file was never created, so no spreadsheet was started to open it.
  EXPECT_TRUE(spreadsheets_.Started().empty());  // nothing to open
  // What a program reads instead of the box, until the next call.
  ASSERT_EQ(posting.LastErrors().size(), 1u);
  EXPECT_EQ(posting.LastErrors()[0].number, 75);
  // The box text is the number prefix followed by the stored description, with nothing else added.
  EXPECT_EQ(messages_.Shown()[0].text, "Error : 75 - " + posting.LastErrors()[0].description);
  EXPECT_EQ(posting.LastErrors()[0].step, "creating /sys/FlexGrid.Csv");
  // A successful call on the same object clears the errors from the previous call.
  posting.setOutputFolder(folder_.string());
  posting.FlexGridToCsv();
  EXPECT_THAT(posting.LastErrors(), IsEmpty());
}

// The parent folder exists but "missing" does not.
TEST_F(CsvPostingTest, AMissingFolderGivesOneBoxAndNoFile) {
  Grid({{"a"}});
  FlexGridToCsvPosting posting(spreadsheets_.Factory(), messages_);
  posting.setOutputFolder((folder_ / "missing").string());
  posting.setArgFG(&grid_);
  posting.FlexGridToCsv();
  ASSERT_EQ(messages_.Shown().size(), 1u);
  EXPECT_THAT(messages_.Shown()[0].text, ::testing::StartsWith("Error : 75 - "));
  // The export does not create a missing folder.
  EXPECT_FALSE(fs::exists(folder_ / "missing"));
  EXPECT_TRUE(spreadsheets_.Started().empty());
}

// The headings alone are no file: the previous one stays, and nothing is left
// beside it.
TEST_F(CsvPostingTest, NoGridGivesOneBoxAndKeepsThePreviousFile) {
  // The first export writes "old" and starts one spreadsheet. The later check of one started
  // spreadsheet shows the failed call started none.
  Grid({{"old"}});
  Export();
  // This posting has a folder but no grid, so only the heading could be written.
  FlexGridToCsvPosting posting(spreadsheets_.Factory(), messages_);
  posting.setOutputFolder(folder_.string());
  posting.FlexGridToCsv("Stock");
  EXPECT_THAT(BoxTexts(), ElementsAre("Vorlix Csv Posting: Error : 91 - Object variable or With "
                                      "block variable not set"));
  ASSERT_EQ(posting.LastErrors().size(), 1u);
  // The failure is tied to the row step. The heading alone does not replace the file.
  EXPECT_EQ(posting.LastErrors()[0].step, "writing the grid's rows");
  EXPECT_EQ(Bytes(), "old\r\n");
  // Only FlexGrid.Csv is in the folder: no partial or side file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
  EXPECT_EQ(spreadsheets_.Started().size(), 1u);
}

// The spreadsheet is made unavailable before the export runs.
TEST_F(CsvPostingTest, ASpreadsheetThatCannotStartIsReported) {
  Grid({{"a"}});
  spreadsheets_.setUnavailable(true);
  Export();
  // The file is written in full before the spreadsheet fails, and the box then reports the start
  // failure.
  EXPECT_EQ(Bytes(), "a\r\n");
  EXPECT_THAT(
      BoxTexts(),
      ElementsAre("Vorlix Csv Posting: Error : 429 - ActiveX component can't create object"));
}

// No folder is set, so the default folder is used.
TEST_F(CsvPostingTest, TheDefaultFolderIsTheComponentsOwn) {
  FlexGridToCsvPosting posting(spreadsheets_.Factory(), messages_);
  // Linked into this test program, the component's file is the program.
  EXPECT_EQ(fs::path(posting.OutputFolder()), fs::canonical("/proc/self/exe").parent_path());
  // The file path is the folder joined with "/FlexGrid.Csv".
  EXPECT_EQ(posting.FilePath(), posting.OutputFolder() + "/FlexGrid.Csv");
}

}  // namespace
}  // namespace gridkit::csv
