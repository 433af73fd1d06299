// SPDX-License-Identifier: MIT
#include "gridkit/engine/spreadsheet/in_process_workbook.h"

#include "gridkit/host/error.h"

namespace gridkit::engine {

InProcessWorkbook::InProcessWorkbook(std::string name, SheetContext context)
    : name_(std::move(name)), context_(context) {}

InProcessWorksheet& InProcessWorkbook::AddSheet(std::string name) {
  // The 1-based position the new sheet takes, captured by its select callback: with two sheets
  // already, the third gets 3, and selecting it sets selected_ to 3.
  const auto index = static_cast<int32_t>(sheets_.size()) + 1;
  sheets_.push_back(std::make_unique<InProcessWorksheet>(std::move(name), context_,
                                                         [this, index] { selected_ = index; }));
  return *sheets_.back();
}

InProcessWorksheet& InProcessWorkbook::Sheet(int32_t index) {
  // Indexes are 1-based: 0, a negative index, or one past SheetCount() throws subscript out of
  // range.
  if (index < 1 || index > SheetCount()) throw Error::Standard(err::kSubscriptOutOfRange);
  return *sheets_[static_cast<size_t>(index) - 1];
}

const InProcessWorksheet& InProcessWorkbook::Sheet(int32_t index) const {
  if (index < 1 || index > SheetCount()) throw Error::Standard(err::kSubscriptOutOfRange);
  return *sheets_[static_cast<size_t>(index) - 1];
}

Worksheet& InProcessWorkbook::Item(int32_t index) {
  return Sheet(index);
}

Worksheet& InProcessWorkbook::Item(std::string_view name) {
  for (auto& sheet : sheets_) {
    // Names compare exactly, and the first sheet in order wins when two share a name.
    if (sheet->Name() == name) return *sheet;
  }
  // An unknown name raises the same error as a bad index.
  throw Error::Standard(err::kSubscriptOutOfRange);
}

}  // namespace gridkit::engine
