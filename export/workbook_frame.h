// SPDX-License-Identifier: MIT
#pragma once
// What every grid export shares: a new spreadsheet instance with a new
// workbook, the heading rows, the sheet font, the merged headings, showing
// the result, and one trap that reports each failing step and goes on. A
// walk over one kind of grid fills the sheet between the heading rows and
// the finishing steps.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gridkit/export/alignment_codes.h"
#include "gridkit/host/message/step_trap.h"
#include "gridkit/host/regional/regional_settings.h"
#include "gridkit/host/spreadsheet/spreadsheet_application.h"
#include "gridkit/host/text/column_letters.h"

namespace gridkit::sheet {

// What a failure does to the export besides its message box.
enum class FailureMode {
  Continue,          // go on with the next step
  DropThenContinue,  // drop the spreadsheet references first, then go on
  DropThenReturn,    // drop the spreadsheet references, then end the export
};

struct FrameStyle {
  double firstHeadingSize = 13;
  double secondHeadingSize = 11;
  FailureMode onFailure = FailureMode::Continue;
};

// The grid's font for the used columns; no colour leaves the colour alone.
struct SheetFont {
  std::string name;
  double size = 0;
  std::optional<uint32_t> color;
};

inline constexpr const char* kExcelPostingTitle = "Excel Posting";
// Column code of column A: code = column number + 64.
inline constexpr int32_t kFirstColumnCode = 65;

// The 1-based sheet column of a column code.
inline constexpr int32_t ColumnOfCode(int32_t code) {
  return code - (kFirstColumnCode - 1);
}

// Whether the column code stands beyond the sheet's last column: what is
// there is not written (one box says so at the end, not one per cell).
inline constexpr bool PastLastColumn(int32_t code) {
  return ColumnOfCode(code) > host::kLastSheetColumn;
}

// A grid column this many twips wide or narrower is hidden.
inline constexpr int32_t kHiddenColumnTwips = 15;

class WorkbookFrame {
 public:
  WorkbookFrame(const host::SpreadsheetFactory& factory, host::MessageBox& messages,
                const host::RegionalSettings& regional, FrameStyle style);

  using Walk = std::function<void(WorkbookFrame&)>;
  using FontSource = std::function<SheetFont()>;

  // The whole export: spreadsheet objects, headings, the walk, last column
  // letters, sheet font, heading merges, visible.
  void Run(std::string_view head1, std::string_view head2, const Walk& walk,
           const FontSource& font);

  // For the walks.
  template <class F>
  bool Step(F&& step);
  host::Worksheet& Sheet();  // raises error 91 when there is none
  host::Range CellAt(int32_t columnCode, int32_t row);
  host::Range CellsOnRow(int32_t firstCode, int32_t lastCode, int32_t row);
  host::Range CellsInColumn(int32_t columnCode, int32_t firstRow, int32_t lastRow);
  host::Range WholeColumn(int32_t columnCode);
  void AlignWholeColumn(int32_t columnCode, const SheetAlignment& alignment);
  // Every failure the export reported, with the step it stopped.
  const std::vector<host::ReportedError>& Reported() const { return trap_.Reported(); }
  // False once the spreadsheet references are dropped after a failure.
  bool HasSheet() const { return sheet_ != nullptr; }
  const host::RegionalSettings& Regional() const { return regional_; }

  // One box each for the rows and the columns of a source larger than the
  // sheet, which the walk left out (a box per cell would be millions).
  void ReportCuts(int64_t sourceRows, int64_t sourceCols);

  int32_t sheetRow = 1;
  int32_t columnCode = kFirstColumnCode;
  bool rowsCut = false;
  bool columnsCut = false;

 private:
  struct Ended {};  // a failure that ends the export

  void DropReferences();
  // Names the steps that follow, for the failures they report.
  void Phase(const char* phase) { phase_ = phase; }

  const host::SpreadsheetFactory& factory_;
  const host::RegionalSettings& regional_;
  FrameStyle style_;
  host::StepTrap trap_;
  const char* phase_ = "";
  std::shared_ptr<host::SpreadsheetApplication> application_;
  host::Workbook* workbook_ = nullptr;
  host::Worksheet* sheet_ = nullptr;
};

template <class F>
bool WorkbookFrame::Step(F&& step) {
  if (trap_.Run(std::forward<F>(step))) return true;
  if (style_.onFailure == FailureMode::DropThenReturn) throw Ended{};
  return false;
}

}  // namespace gridkit::sheet
