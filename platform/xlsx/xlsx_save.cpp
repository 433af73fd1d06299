// SPDX-License-Identifier: MIT
#include "gridkit/platform/xlsx/xlsx_save.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "gridkit/engine/spreadsheet/text_measure.h"
#include "gridkit/host/error.h"
#include "gridkit/host/file/ending_signals_held.h"
#include "gridkit/host/file/work_file.h"
#include "gridkit/host/text/utf8.h"
#include "gridkit/platform/xlsx/cell_text.h"
#include "gridkit/platform/xlsx/classic_numbers.h"
#include "gridkit/platform/xlsx/workbook_check.h"
#include "gridkit/platform/xlsx/xlsx_format_cache.h"

namespace gridkit::xlsx {

namespace {

// Sheet names may not hold []:*?/\ and are at most 31 characters long, cut
// between characters, never inside one.
std::string SheetNameForFile(const std::string& name) {
  std::string safe;
  for (char c : name)
    safe.push_back(std::strchr("[]:*?/\\", c) != nullptr ? '_' : c);
  safe = host::CharSlice(host::WithInvalidTextReplaced(safe), 0, 31);
  return safe.empty() ? "Sheet" : safe;
}

host::Error SaveError(const std::string& path, const std::string& why, int savedErrno) {
  const int32_t number = host::WriteErrorNumber(savedErrno);
  return host::Error(number, host::StandardErrorText(number) + " (" + path + ": " + why + ")");
}

void Check(lxw_error result, const std::string& path) {
  if (result != LXW_NO_ERROR) throw SaveError(path, lxw_strerror(result), errno);
}

void WriteSheet(lxw_workbook* book, const engine::InProcessWorksheet& sheet,
                XlsxFormatCache& formats, const std::string& path) {
  lxw_worksheet* out = nullptr;
  {
    // The sheet's temporary file is created and unlinked inside this call.
    const host::EndingSignalsHeld held;
    out = workbook_add_worksheet(book, SheetNameForFile(sheet.Name()).c_str());
  }
  if (out == nullptr) throw SaveError(path, "cannot add sheet " + sheet.Name(), 0);

  // Whole-column styles and fitted widths; an unfitted column keeps the
  // standard width.
  const int32_t columns = std::max(sheet.StyledColumnCount(), sheet.LastColumn());
  for (int32_t c = 1; c <= columns; ++c) {
    const uint32_t style = sheet.ColumnStyleId(c);
    const auto width = sheet.ColumnWidth(c);
    if (style == 0 && !width) continue;
    const auto col = static_cast<lxw_col_t>(c - 1);
    Check(worksheet_set_column(out, col, col, width.value_or(engine::kStandardColumnWidth),
                               formats.For(style)),
          path);
  }

  // Merged ranges first: rows are streamed in order below, and recording a
  // range writes no cell.
  for (const host::CellArea& merge : sheet.Merges()) {
    Check(worksheet_merge_range(out, static_cast<lxw_row_t>(merge.firstRow - 1),
                                static_cast<lxw_col_t>(merge.firstCol - 1),
                                static_cast<lxw_row_t>(merge.lastRow - 1),
                                static_cast<lxw_col_t>(merge.lastCol - 1), "", nullptr),
          path);
  }

  std::string text;
  for (int32_t r = 1; r <= sheet.LastRow(); ++r) {
    const auto row = static_cast<lxw_row_t>(r - 1);
    const int32_t length = sheet.RowLength(r);
    for (int32_t c = 1; c <= length; ++c) {
      const engine::CellView cell = sheet.Cell(r, c);
      const auto col = static_cast<lxw_col_t>(c - 1);
      lxw_format* format = formats.For(cell.styleId);
      switch (cell.kind) {
        case host::CellKind::Empty:
          if (cell.styleId != sheet.ColumnStyleId(c) && format != nullptr) {
            Check(worksheet_write_blank(out, row, col, format), path);
          }
          break;
        case host::CellKind::Number:
        case host::CellKind::Date:
          Check(worksheet_write_number(out, row, col, cell.number, format), path);
          break;
        case host::CellKind::Boolean:
          Check(worksheet_write_boolean(out, row, col, cell.number != 0 ? 1 : 0, format), path);
          break;
        case host::CellKind::Text:
          XlsxCellText(cell.text, text);
          Check(worksheet_write_string(out, row, col, text.c_str(), format), path);
          break;
      }
    }
  }
}

// Each part is staged in a temporary file created and unlinked inside the
// close; a Ctrl-C waits for the end of it.
lxw_error CloseHeld(lxw_workbook* book) {
  const host::EndingSignalsHeld held;
  return workbook_close(book);
}

}  // namespace

size_t SaveWorkbookAsXlsx(const engine::InProcessWorkbook& book, const std::string& path) {
  const ClassicNumbers classicNumbers;
  // Written beside the target under a name of its own and renamed into place
  // when complete: a failed save leaves the target as it was.
  host::WorkFile work(path);
  const std::string folder = work.Folder();
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  // The library's temporary sheet files go to the target's own file system,
  // so that a full disk shows in the save rather than in a garbled file.
  options.tmpdir = const_cast<char*>(folder.c_str());
  errno = 0;
  lxw_workbook* out = workbook_new_opt(work.Path().c_str(), &options);
  if (out == nullptr) throw host::WriteError(path, errno);

  size_t formatsMade = 0;
  try {
    if (book.SheetCount() > 0) {
      XlsxFormatCache formats(out, book.Sheet(1).Styles());
      for (int32_t i = 1; i <= book.SheetCount(); ++i)
        WriteSheet(out, book.Sheet(i), formats, path);
      formatsMade = formats.FormatsMade();
    }
  } catch (...) {
    CloseHeld(out);
    throw;
  }
  errno = 0;
  const lxw_error closed = CloseHeld(out);
  const int closeErrno = errno;
  if (closed != LXW_NO_ERROR) throw SaveError(path, lxw_strerror(closed), closeErrno);
  work.Commit([&](const std::string& written) { CheckCompleteWorkbook(written, path); });
  return formatsMade;
}

engine::ShowHandler SaveOnShow(std::string path) {
  return [path = std::move(path)](engine::InProcessApplication& application) {
    if (application.BookCount() == 0) throw host::Error::Standard(host::err::kObjectNotSet);
    SaveWorkbookAsXlsx(application.Book(application.BookCount()), path);
  };
}

}  // namespace gridkit::xlsx
