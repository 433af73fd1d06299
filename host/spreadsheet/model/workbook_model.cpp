/*
 * Keeps a workbook's sheets as owned models in the order added and serves them through the 1-based
 * Sheets interface, by number or by exact name. An index or name that is not there raises
 * Subscript out of range. Each sheet gets a callback that records its own position as the selected
 * sheet.
 */
#include "gridkit/host/spreadsheet/model/workbook_model.h"

#include "gridkit/host/error.h"

namespace gridkit::host {

WorkbookModel::WorkbookModel(std::string name, SheetContext context)
    : name_(std::move(name)), context_(context) {}

WorksheetModel& WorkbookModel::AddSheet(std::string name) {
  // The position is captured now, so the third sheet added sets selected_ to 3 whenever its
  // callback runs.
  const auto index = static_cast<int32_t>(sheets_.size()) + 1;
  sheets_.push_back(std::make_unique<WorksheetModel>(std::move(name), context_,
                                                     [this, index] { selected_ = index; }));
  return *sheets_.back();
}

WorksheetModel& WorkbookModel::Sheet(int32_t index) {
  // Bounds are checked before the conversion, so 0 or a negative index never wraps into a huge
  // size_t.
  if (index < 1 || index > SheetCount()) throw Error::Standard(err::kSubscriptOutOfRange);
  return *sheets_[static_cast<size_t>(index) - 1];
}

const WorksheetModel& WorkbookModel::Sheet(int32_t index) const {
  if (index < 1 || index > SheetCount()) throw Error::Standard(err::kSubscriptOutOfRange);
  return *sheets_[static_cast<size_t>(index) - 1];
}

Worksheet& WorkbookModel::Item(int32_t index) {
  return Sheet(index);
}

Worksheet& WorkbookModel::Item(std::string_view name) {
  // Linear scan with an exact, case-sensitive comparison; with duplicate names the first one added
  // wins.
  for (auto& sheet : sheets_) {
    if (sheet->Name() == name) return *sheet;
  }
  throw Error::Standard(err::kSubscriptOutOfRange);
}

}  // namespace gridkit::host
