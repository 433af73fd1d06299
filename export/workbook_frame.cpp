// SPDX-License-Identifier: MIT
#include "gridkit/export/workbook_frame.h"

#include "gridkit/host/error.h"
#include "gridkit/host/spreadsheet/cell_area.h"
#include "gridkit/host/text/blanks.h"
#include "gridkit/host/text/column_letters.h"

namespace gridkit::sheet {

namespace {
// The step text compares pointers, not characters, so the walk phase must be set with this very
// constant.
constexpr const char* kWalking = "writing the grid";
}  // namespace

WorkbookFrame::WorkbookFrame(const host::SpreadsheetFactory& factory, host::MessageBox& messages,
                             const host::RegionalSettings& regional, FrameStyle style)
    : factory_(factory), regional_(regional), style_(style), trap_(messages, kExcelPostingTitle) {
  // In both drop modes a failing step clears the spreadsheet references before its box is shown.
  // Continue keeps them.
  if (style_.onFailure != FailureMode::Continue) {
    trap_.setBeforeReport([this] { DropReferences(); });
  }
  // The text is built when a failure is reported, so a failure during the walk names the sheet row
  // reached at that moment.
  trap_.setStep([this]() -> std::string {
    if (phase_ == kWalking) return "writing sheet row " + std::to_string(sheetRow);
    return phase_;
  });
}

// After this call Sheet() raises error 91, HasSheet() is false and the frame no longer holds the
// application.
void WorkbookFrame::DropReferences() {
  sheet_ = nullptr;
  workbook_ = nullptr;
  application_.reset();
}

host::Worksheet& WorkbookFrame::Sheet() {
  if (sheet_ == nullptr) throw host::Error::Standard(host::err::kObjectNotSet);
  return *sheet_;
}

// A single cell is a one-column span.
host::Range WorkbookFrame::CellAt(int32_t code, int32_t row) {
  return CellsOnRow(code, code, row);
}

host::Range WorkbookFrame::CellsOnRow(int32_t firstCode, int32_t lastCode, int32_t row) {
  host::Worksheet& sheet = Sheet();
  // Codes map to columns by subtracting 64: code 65 is column 1 (A) and code 90 is column 26 (Z).
  const int32_t first = ColumnOfCode(firstCode);
  const int32_t last = ColumnOfCode(lastCode);
  // An out-of-range row or column, such as code 64 (column 0), is turned into a reference text so
  // that the sheet raises its own error. An in-range span is built directly as an area.
  if (first < 1 || last > host::kLastSheetColumn || row < 1 || row > host::kLastSheetRow) {
    // The reference text names no cell; the sheet reports it.
    return sheet.Range(host::ColumnLetters(first) + std::to_string(row) + ":" +
                       host::ColumnLetters(last) + std::to_string(row));
  }
  return host::Range(sheet, host::CellArea{row, first, row, last, false});
}

host::Range WorkbookFrame::CellsInColumn(int32_t code, int32_t firstRow, int32_t lastRow) {
  const std::string letters = host::ColumnLetters(ColumnOfCode(code));
  return Sheet().Range(letters + std::to_string(firstRow) + ":" + letters +
                       std::to_string(lastRow));
}

host::Range WorkbookFrame::WholeColumn(int32_t code) {
  const std::string letters = host::ColumnLetters(ColumnOfCode(code));
  return Sheet().Range(letters + ":" + letters);
}

void WorkbookFrame::AlignWholeColumn(int32_t code, const SheetAlignment& alignment) {
  host::Range column = WholeColumn(code);
  column.setHorizontalAlignment(alignment.horizontal);
  column.setVerticalAlignment(alignment.vertical);
}

void WorkbookFrame::ReportCuts(int64_t sourceRows, int64_t sourceCols) {
  auto report = [this](int64_t count, int64_t limit, const std::string& what) {
    // Each cut goes through its own trapped step, so it gets one box like any other failure.
    Step([&] {
      throw host::Error(host::err::kApplicationDefined,
                        "The grid's " + std::to_string(count) + " " + what + " do not fit in the " +
                            std::to_string(limit) + " " + what + " of a sheet; the " + what +
                            " beyond are left out");
    });
  };
  // The flags are set only by the walk, and only for the parts it left out.
  if (rowsCut) report(sourceRows, host::kLastSheetRow, "rows");
  if (columnsCut) report(sourceCols, host::kLastSheetColumn, "columns");
}

void WorkbookFrame::Run(std::string_view head1, std::string_view head2, const Walk& walk,
                        const FontSource& font) {
  // A heading made only of blanks counts as no heading.
  const bool hasHead1 = !host::IsBlankText(head1);
  const bool hasHead2 = !host::IsBlankText(head2);
  try {
    Phase("starting the spreadsheet");
    Step([&] {
      application_ = factory_();
      if (!application_) throw host::Error::Standard(host::err::kCannotCreateObject);
      workbook_ = &application_->Workbooks().Add();
      sheet_ = &workbook_->Sheets().Item(1);
    });

    sheetRow = 1;
    Phase("writing the headings");
    if (hasHead1) {
      // Written as a formula, as typed.
      Step([&] { Sheet().Range("A" + std::to_string(sheetRow)).setFormulaR1C1(head1); });
      ++sheetRow;
    }
    if (hasHead2) {
      Step([&] { Sheet().Range("A" + std::to_string(sheetRow)).setFormulaR1C1(head2); });
      ++sheetRow;
    }
    // With both headings the walk starts at row 4 (rows 1 and 2, then empty row 3). With one
    // heading it starts at row 3. With none it starts at row 1.
    if (hasHead1 || hasHead2) ++sheetRow;  // one empty row under the headings

    columnCode = kFirstColumnCode;
    Phase(kWalking);
    Step([&] {
      // Raises error 91 inside this single step when there is no sheet, instead of once for each
      // cell the walk would write.
      Sheet();  // without a sheet the walk has nothing to write into
      walk(*this);
    });

    Phase("finding the last column");
    std::string lastLetters;
    // The walks leave the column code one past the last column they wrote.
    Step([&] { lastLetters = host::ColumnLetters(ColumnOfCode(columnCode - 1)); });

    Phase("setting the sheet font");
    Step([&] {
      const SheetFont sheetFont = font();
      // The font covers whole columns A through the last one, so every heading and data row gets
      // it.
      host::Range used = Sheet().Range("A:" + lastLetters);
      used.Font().setName(sheetFont.name);
      used.Font().setSize(sheetFont.size);
      if (sheetFont.color) used.Font().setColor(*sheetFont.color);
    });

    // Each heading is merged and centred across A to the last column on its own row.
    auto formatHeading = [&](int32_t row, double size) {
      const std::string r = std::to_string(row);
      host::Range heading = Sheet().Range("A" + r + ":" + lastLetters + r);
      heading.Font().setBold(true);
      heading.Font().setSize(size);
      heading.Merge();
      heading.setHorizontalAlignment(host::xl::kCenter);
      heading.setVerticalAlignment(host::xl::kCenter);
    };
    Phase("formatting the headings");
    if (hasHead1) Step([&] { formatHeading(1, style_.firstHeadingSize); });
    // The second heading stands in row 1 when there is no first.
    if (hasHead2) Step([&] { formatHeading(hasHead1 ? 2 : 1, style_.secondHeadingSize); });

    Phase("showing the workbook");
    Step([&] {
      // After a drop the application is gone, and showing it is reported as object not set.
      if (!application_) throw host::Error::Standard(host::err::kObjectNotSet);
      application_->setVisible(true);
    });
  } catch (const Ended&) {
    // The failure has been reported and the references dropped.
  }
  // Runs both after a normal end and after an Ended failure, so the frame never keeps the
  // spreadsheet after Run returns.
  DropReferences();
}

}  // namespace gridkit::sheet
