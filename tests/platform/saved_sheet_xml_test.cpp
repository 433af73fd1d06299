// SPDX-License-Identifier: MIT
// The sheet and style XML that exports of a set of grids save, compared byte
// for byte with files kept beside this test. The spreadsheet may keep its
// rows any way it likes (all in memory, or most of them spilled), but what
// it saves must not move by a byte. GRIDKIT_WRITE_SAVED_SHEETS=1 rewrites the
// files from the current build, for a change that means to alter them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>

#include "gridkit/engine/grid/memory_data_grid.h"
#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/engine/grid/memory_list_view.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/export/ostravin/cls_ostravin.h"
#include "gridkit/host/testing/recording_screen.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/platform/xlsx/xlsx_save.h"
#include "support/workbook_parts.h"

namespace gridkit {
namespace {

namespace fs = std::filesystem;

// The kept files are read from, and rewritten into, the saved_sheets folder under
// GRIDKIT_SOURCE_DIR.
const fs::path kSavedSheets = fs::path(GRIDKIT_SOURCE_DIR) / "tests/platform/saved_sheets";

std::string FileText(const fs::path& path) {
  // The file is read in binary mode, so no newline translation can change a byte before the
  // comparison.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Texts of every kind the walks tell apart.
std::string MixedText(int32_t row, int32_t col) {
  // Each row shifts the kind by three, so a row of nine columns meets every kind; for example, row
  // 1, column 0 gives (3 + 0) % 9 = 3, which is "Item 1-0".
  switch ((row * 3 + col) % 9) {
    case 0:
      // For example, row 1 gives "7919".
      return std::to_string(row * 7919 % 100000);
    case 1:
      // For example, row 3, column 1 gives 93 % 10000 = 93 and 10 + 3 = 13, so "93.13".
      return std::to_string(row * 31 % 10000) + "." + std::to_string(10 + row % 90);
    case 2:
      // For example, row 3, column 2 gives "4/4/2013", a date written day first.
      return std::to_string(1 + row % 28) + "/" + std::to_string(1 + row % 12) + "/20" +
             std::to_string(10 + row % 15);
    case 3:
      return "Item " + std::to_string(row) + "-" + std::to_string(col);
    case 4:
      // A number with a fraction and a minus sign, or a number with a leading zero.
      return row % 2 ? "-1234567.891" : "007";
    case 5:
      // Two rows in three get the empty string.
      return row % 3 ? "" : "TRUE";
    case 6:
      return row % 4 ? "12,345.5" : "1e5";
    case 7:
      return "Region " + std::to_string(row / 7);
    default:
      return row % 5 ? "25%" : "3:45 PM";
  }
}

engine::MemoryFlexGrid MixedGrid(int32_t rows, int32_t cols) {
  // Row 0 holds the column captions, and the records fill rows 1 to rows.
  engine::MemoryFlexGrid grid(rows + 1, cols, 1);
  for (int32_t c = 0; c < cols; ++c) {
    grid.setTextMatrix(0, c, "Column " + std::to_string(c + 1));
    for (int32_t r = 1; r <= rows; ++r) {
      grid.setTextMatrix(r, c, MixedText(r, c));
      engine::FlexCell& cell = grid.CellAt(r, c);
      // Bold, italic and colour follow different moduli, so they fall on different cells and
      // sometimes overlap.
      cell.bold = (r + c) % 11 == 0;
      cell.italic = (r * c) % 13 == 1;
      cell.foreColor = (r + 2 * c) % 17 == 0 ? 0x0000FF : 0;
    }
  }
  grid.setColAlignment(1, 7);            // right
  grid.setColAlignment(2, 4);            // centre
  // The column is hidden only in grids wider than four columns, and every case here is wider.
  if (cols > 4) grid.setColWidth(4, 0);  // hidden
  return grid;
}

struct SavedCase {
  const char* name;
  // Exports into the factory's spreadsheet, which saves when shown.
  std::function<void(engine::InProcessSpreadsheets&)> exportInto;
};

void Flex(engine::InProcessSpreadsheets& factory, host::FlexGrid& grid, const std::string& head1,
          const std::string& head2) {
  host::ScriptedMessageBox boxes;
  sheet::ExcelPosting posting(factory.Factory(), boxes);
  posting.setArgFG(&grid);
  posting.FlexGridToExcel(head1, head2);
  // gtest evaluates the streamed message only when the assertion fails, so front() is reached only
  // when a box was shown.
  ASSERT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().text;
}

const SavedCase kCases[] = {
    {"typed_cells",
     [](engine::InProcessSpreadsheets& factory) {
       auto grid = MixedGrid(30, 9);
       Flex(factory, grid, "Sales", "Second heading");
     }},
    {"merged_rows",
     [](engine::InProcessSpreadsheets& factory) {
       // There are two header rows, captions in row 0 and month titles in row 1, and the records
       // fill rows 2 to 61.
       engine::MemoryFlexGrid grid(62, 7, 2);
       // Runs of equal captions give the merged header something to merge; the empty caption
       // breaks the run between South and East.
       const char* captions[] = {"North", "North", "South", "South", "South", "", "East"};
       for (int32_t c = 0; c < 7; ++c) {
         grid.setTextMatrix(0, c, captions[c]);
         grid.setTextMatrix(1, c, "Month " + std::to_string(c));
         // In the first three columns, rows not divisible by 3 carry the same "Run r" text, so a
         // merged row meets equal neighbours.
         for (int32_t r = 2; r < 62; ++r)
           grid.setTextMatrix(r, c, c < 3 && r % 3 ? "Run " + std::to_string(r) : MixedText(r, c));
       }
       grid.setMergeRow(0, true);
       // Every even record row merges, starting at row 2.
       for (int32_t r = 2; r < 62; r += 2)
         grid.setMergeRow(r, true);
       // The first heading is empty and only the second one is given.
       Flex(factory, grid, "", "Only the second heading");
     }},
    {"merged_columns",
     [](engine::InProcessSpreadsheets& factory) {
       // There are 300 records under one header row.
       engine::MemoryFlexGrid grid(301, 8, 1);
       for (int32_t c = 0; c < 8; ++c) {
         grid.setTextMatrix(0, c, "Head " + std::to_string(c));
         for (int32_t r = 1; r < 301; ++r) {
           std::string text = MixedText(r, c);
           // Column 0 repeats each group name over seven rows, which gives the column merge long
           // runs to merge.
           if (c == 0) text = "Group " + std::to_string(r / 7);
           // Column 1 alternates between 20 rows of r / 5 values and 20 empty rows.
           if (c == 1) text = r % 40 < 20 ? std::to_string(r / 5) : "";
           grid.setTextMatrix(r, c, text);
         }
       }
       grid.setMergeCol(0, true);
       grid.setMergeCol(1, true);
       grid.setMergeCol(6, true);
       // Rows 1, 51, 101 and so on also merge, crossing the merged columns.
       for (int32_t r = 1; r < 301; r += 50)
         grid.setMergeRow(r, true);
       Flex(factory, grid, "Merged columns", "");
     }},
    {"many_rows",
     [](engine::InProcessSpreadsheets& factory) {
       // Four hundred rows fill many 16-row blocks when the rows spill.
       auto grid = MixedGrid(400, 11);
       grid.setMergeCol(7, true);
       Flex(factory, grid, "Many rows", "four hundred of them");
     }},
    {"data_grid",
     [](engine::InProcessSpreadsheets& factory) {
       std::vector<engine::DataGridColumnInfo> columns;
       std::vector<std::vector<std::string>> records(250);
       for (int32_t c = 0; c < 6; ++c) {
         // Column 3 has zero width, and the alignment cycles through c % 4.
         columns.push_back(
             {"Field " + std::to_string(c), c == 3 ? 0 : 1500, static_cast<int16_t>(c % 4)});
         for (int32_t r = 0; r < 250; ++r)
           records[static_cast<size_t>(r)].push_back(MixedText(r + 1, c));
       }
       engine::MemoryDataGrid grid(std::move(columns), std::move(records), 20);
       host::ScriptedMessageBox boxes;
       sheet::ExcelPosting posting(factory.Factory(), boxes);
       posting.setArgDG(&grid);
       posting.DataGridToExcel("Records", "");
       ASSERT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().text;
     }},
    {"list_view",
     [](engine::InProcessSpreadsheets& factory) {
       engine::MemoryListView items;
       for (int32_t c = 0; c < 5; ++c)
         items.AddColumn("Header " + std::to_string(c), 1440, static_cast<int16_t>(c % 3));
       for (int32_t r = 1; r <= 240; ++r) {
         engine::MemoryListItem& item = items.AddItem(MixedText(r, 0));
         // Every ninth item is bold, and every thirteenth has a colour of its own.
         item.setBold(r % 9 == 0);
         item.setForeColor(r % 13 == 0 ? 0x00FF00 : 0);
         for (int32_t c = 1; c < 5; ++c)
           item.AddSubItem(MixedText(r, c));
       }
       host::ScriptedMessageBox boxes;
       sheet::ExcelPosting posting(factory.Factory(), boxes);
       posting.setArgLV(&items);
       posting.ListViewToExcel("Items", "of a list");
       ASSERT_TRUE(boxes.Shown().empty()) << boxes.Shown().front().text;
     }},
    {"filled_and_fitted",
     [](engine::InProcessSpreadsheets& factory) {
       auto grid = MixedGrid(400, 8);
       host::RecordingScreen screen;
       // This case goes through ClsOstravin's update rather than ExcelPosting, and no message
       // boxes are checked.
       sheet::ClsOstravin(factory.Factory(), screen).UpdateGridToExcel(&grid);
     }},
};

// Each export saved twice: with the rows all in memory, and with blocks of
// sixteen rows of which only one stays in memory, so that every later change
// to earlier rows (column merges, the sheet font, the heading merges,
// AutoFit) reaches rows that have been spilled.
class SavedSheetXmlTest : public ::testing::TestWithParam<std::tuple<SavedCase, bool>> {
 protected:
  // The folder name joins the process id and the case name; the in-memory and spilled runs of one
  // case share it, and TearDown removes it after each run.
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("gridkit-saved-" + std::to_string(getpid()) + "-" + std::get<0>(GetParam()).name);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_P(SavedSheetXmlTest, SheetAndStylesAreTheKeptOnesByteForByte) {
  const auto& [saved, spilled] = GetParam();
  const fs::path workbook = dir_ / "saved.xlsx";
  {
    engine::InProcessOptions options;
    // Blocks of 16 rows with only one kept in memory, spilling into the test's own folder.
    if (spilled) options.spill = {.blockRows = 16, .residentBlocks = 1, .folder = dir_};
    // The factory lives in an inner block, so the workbook is checked only after the factory has
    // been destroyed.
    engine::InProcessSpreadsheets factory(options, xlsx::SaveOnShow(workbook));
    saved.exportInto(factory);
    ASSERT_FALSE(factory.Started().empty());
    // This checks that the spilled run really spilled and that the in-memory run did not.
    EXPECT_EQ(factory.Started().back()->Book(1).Sheet(1).Spilled(), spilled);
  }
  ASSERT_TRUE(fs::exists(workbook));
  for (const char* part : {"xl/worksheets/sheet1.xml", "xl/styles.xml"}) {
    const std::string xml = testing::PartOf(workbook, part);
    ASSERT_FALSE(xml.empty()) << part;
    // For example, "xl/worksheets/sheet1.xml" under typed_cells is kept as
    // "typed_cells.sheet1.xml".
    const fs::path kept =
        kSavedSheets / (std::string(saved.name) + "." + fs::path(part).stem().string() + ".xml");
    // Only the in-memory run rewrites the files; the spilled run still compares against them, so
    // both runs must save the same bytes.
    if (std::getenv("GRIDKIT_WRITE_SAVED_SHEETS") != nullptr && !spilled) {
      std::ofstream(kept, std::ios::binary) << xml;
      continue;
    }
    ASSERT_TRUE(fs::exists(kept)) << kept;
    // Not EXPECT_EQ: the sheets are long, and the first difference is what helps.
    const std::string expected = FileText(kept);
    if (xml != expected) {
      // This finds the first differing byte, or the shorter length when one text is a prefix of
      // the other.
      size_t at = 0;
      while (at < xml.size() && at < expected.size() && xml[at] == expected[at])
        ++at;
      // The excerpt starts up to 80 bytes before the difference and runs 200 bytes: at 1000 it
      // starts at 920, and at 50 it starts at 0.
      const size_t from = at < 80 ? 0 : at - 80;
      ADD_FAILURE() << part << " differs from " << kept << " at byte " << at
                    << "\n kept:  " << expected.substr(from, 200)
                    << "\n saved: " << xml.substr(from, 200);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Grids, SavedSheetXmlTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const auto& info) {
                           // The test names read like "typed_cells_spilled" and
                           // "typed_cells_in_memory".
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_spilled" : "_in_memory");
                         });

}  // namespace
}  // namespace gridkit
