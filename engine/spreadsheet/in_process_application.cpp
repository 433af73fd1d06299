// SPDX-License-Identifier: MIT
#include "gridkit/engine/spreadsheet/in_process_application.h"

#include <fstream>

#include "gridkit/engine/spreadsheet/csv_reading.h"
#include "gridkit/host/error.h"

namespace gridkit::engine {

// log_ is built from options_.logOperations rather than the moved-from parameter; options_ is
// declared before log_, so it is already set.
InProcessApplication::InProcessApplication(InProcessOptions options, ShowHandler onShow)
    : options_(std::move(options)), onShow_(std::move(onShow)), log_(options_.logOperations) {}

void InProcessApplication::setVisible(bool visible) {
  log_.Add(visible ? "Visible = True" : "Visible = False");
  // onShow_ runs only on a change from hidden to shown; visible_ is set first, so the handler sees
  // Visible() true, and it stays true if the handler throws.
  const bool shown = visible && !visible_;
  visible_ = visible;
  if (shown && onShow_) onShow_(*this);
}

InProcessWorkbook& InProcessApplication::Book(int32_t index) {
  // 1-based: 0 or anything beyond the count raises subscript out of range.
  if (index < 1 || index > BookCount()) throw Error::Standard(err::kSubscriptOutOfRange);
  return *books_[static_cast<size_t>(index) - 1];
}

const InProcessWorkbook& InProcessApplication::Book(int32_t index) const {
  if (index < 1 || index > BookCount()) throw Error::Standard(err::kSubscriptOutOfRange);
  return *books_[static_cast<size_t>(index) - 1];
}

// Every sheet gets pointers into this application's options, style table and log, so they are only
// valid while the application exists.
SheetContext InProcessApplication::ContextOfSheets() {
  return {.regional = &options_.regional,
          .styles = &styles_,
          .log = &log_,
          .measure = &options_.measure,
          .spill = options_.spill};
}

InProcessWorkbook& InProcessApplication::AddBook() {
  // Counted over all books, opened ones included: after one Open, Add names its book "Book2".
  const std::string name = "Book" + std::to_string(books_.size() + 1);
  log_.Add("Workbooks.Add = " + name);
  books_.push_back(std::make_unique<InProcessWorkbook>(name, ContextOfSheets()));
  books_.back()->AddSheet("Sheet1");
  windows_.Activate(name);
  return *books_.back();
}

InProcessWorkbook& InProcessApplication::OpenBook(std::string_view path) {
  log_.Add("Workbooks.Open = " + std::string(path));
  // Opened before anything is added, so a missing file leaves no book and no window behind.
  std::ifstream file{std::string(path), std::ios::binary};
  if (!file) {
    throw Error(err::kApplicationDefined,
                "'" + std::string(path) +
                    "' could not be found. Check the spelling of the file name, and verify "
                    "that the file location is correct.");
  }
  // The workbook and its one sheet are named after the file.
  std::string name(path);
  // The book takes the name after the last slash or backslash and the sheet drops the last
  // extension: "dir/sales.q1.csv" gives book "sales.q1.csv" and sheet "sales.q1".
  if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos) {
    name = name.substr(slash + 1);
  }
  std::string sheetName = name;
  if (const auto dot = sheetName.find_last_of('.'); dot != std::string::npos) {
    sheetName = sheetName.substr(0, dot);
  }
  books_.push_back(std::make_unique<InProcessWorkbook>(name, ContextOfSheets()));
  InProcessWorksheet& sheet = books_.back()->AddSheet(sheetName);
  ReadCsvInto(file, sheet);
  windows_.Activate(name);
  return *books_.back();
}

// Searches in the order added by exact name; the first match wins, and no match raises subscript
// out of range.
Workbook& InProcessApplication::WorkbooksModel::Item(std::string_view name) {
  for (int32_t i = 1; i <= app_.BookCount(); ++i) {
    if (app_.Book(i).Name() == name) return app_.Book(i);
  }
  throw Error::Standard(err::kSubscriptOutOfRange);
}

Window& InProcessApplication::WindowsModel::Item(int32_t index) {
  if (index < 1 || index > Count()) throw Error::Standard(err::kSubscriptOutOfRange);
  return *windows_[static_cast<size_t>(index) - 1];
}

void InProcessApplication::WindowsModel::Activate(std::string caption) {
  // Inserted at the front, so Item(1) is the window activated last and the others move one place
  // on.
  windows_.insert(windows_.begin(), std::make_unique<DialogEngine>(std::move(caption)));
}

}  // namespace gridkit::engine
