// SPDX-License-Identifier: MIT
#pragma once
// Exports through ExcelPosting into the in-memory spreadsheet, with readers
// for what the user then sees; a flexible grid built from a table of texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/spreadsheet/cell_area.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/host/text/number_text.h"

namespace gridkit::sheet::testing {

using Table = std::vector<std::vector<std::string>>;

// The in-memory spreadsheet an export writes into, the message boxes it
// shows, and readers for what the user then sees.
class SheetExportTest : public ::testing::Test {
 protected:
  // The regional settings of both the export and the spreadsheet.
  void UseRegional(const host::RegionalSettings& regional) {
    regional_ = regional;
    spreadsheets_ = MakeFactory(regional);
  }

  ExcelPosting Posting() { return ExcelPosting(spreadsheets_->Factory(), messages_, regional_); }

  engine::InProcessSpreadsheets& Spreadsheets() { return *spreadsheets_; }
  engine::InProcessApplication& App() { return spreadsheets_->Last(); }
  engine::InProcessWorksheet& Sheet() { return App().Book(1).Sheet(1); }

  engine::CellView Cell(std::string_view reference) {
    const host::CellArea area = host::ParseReference(reference);
    return Sheet().Cell(area.firstRow, area.firstCol);
  }
  std::string Text(std::string_view reference) { return std::string(Cell(reference).text); }
  const engine::CellStyle& Style(std::string_view reference) { return *Cell(reference).style; }

  // The texts of a sheet row from column A, as many as the row holds.
  std::vector<std::string> RowTexts(int32_t row) {
    std::vector<std::string> texts;
    for (int32_t c = 1; c <= Sheet().RowLength(row); ++c) {
      const engine::CellView cell = Sheet().Cell(row, c);
      texts.push_back(cell.kind == host::CellKind::Text    ? std::string(cell.text)
                      : cell.kind == host::CellKind::Empty ? std::string()
                                                           : host::PlainNumberText(cell.number));
    }
    return texts;
  }

  std::vector<std::string> Merges() {
    std::vector<std::string> merges;
    for (const host::CellArea& area : Sheet().Merges()) {
      merges.push_back(host::ReferenceText(area));
    }
    return merges;
  }

  // The operation log lines that contain the part.
  std::vector<std::string> LogWith(std::string_view part) {
    std::vector<std::string> lines;
    for (const std::string& line : App().Log()) {
      if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
  }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const host::ShownMessage& box : messages_.Shown())
      texts.push_back(box.text);
    return texts;
  }

  host::ScriptedMessageBox messages_;

 private:
  static std::unique_ptr<engine::InProcessSpreadsheets> MakeFactory(
      const host::RegionalSettings& regional) {
    return std::make_unique<engine::InProcessSpreadsheets>(
        engine::InProcessOptions::Logging(regional));
  }

  host::RegionalSettings regional_ = host::RegionalSettings::Default();
  std::unique_ptr<engine::InProcessSpreadsheets> spreadsheets_ = MakeFactory(regional_);
};

class FlexGridExportTest : public SheetExportTest {
 protected:
  // The grid: rows of texts, the first fixedRows of them fixed; every
  // column visible and of general alignment.
  engine::MemoryFlexGrid& Grid(const Table& rows, int32_t fixedRows = 1) {
    const auto cols = rows.empty() ? 0 : static_cast<int32_t>(rows.front().size());
    grid_ = engine::MemoryFlexGrid(static_cast<int32_t>(rows.size()), cols, fixedRows);
    for (size_t r = 0; r < rows.size(); ++r) {
      for (size_t c = 0; c < rows[r].size(); ++c) {
        grid_.setTextMatrix(static_cast<int32_t>(r), static_cast<int32_t>(c), rows[r][c]);
      }
    }
    return grid_;
  }

  void Export(const std::string& head1 = {}, const std::string& head2 = {}) {
    ExcelPosting posting = Posting();
    posting.setArgFG(&grid_);
    posting.FlexGridToExcel(head1, head2);
  }

  engine::MemoryFlexGrid grid_;
};

}  // namespace gridkit::sheet::testing
