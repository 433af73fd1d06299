// SPDX-License-Identifier: MIT
#include "invalid_text_warning.h"

#include "gridkit/host/text/utf8.h"

namespace gridkit::cli {

namespace {

// Every overload returns right after calling this, so one source gives at most one warning however
// many texts are invalid.
void Warn(const std::string& source, std::ostream& err, std::string_view output) {
  err << "gridkit: " << source << " holds text that is not valid UTF-8 (or non-characters); "
      << output << " shows U+FFFD in its place\n";
}

}  // namespace

void WarnOfInvalidText(const engine::MemoryFlexGrid& grid, const std::string& source,
                       std::ostream& err, std::string_view output) {
  // Every cell is scanned, fixed rows included, stopping at the first invalid text.
  for (int32_t r = 0; r < grid.Rows(); ++r) {
    for (int32_t c = 0; c < grid.Cols(); ++c) {
      if (!host::IsValidText(grid.CellAt(r, c).text)) return Warn(source, err, output);
    }
  }
}

void WarnOfInvalidText(const engine::MemoryDataGrid& grid, const std::string& source,
                       std::ostream& err, std::string_view output) {
  // Captions are checked before records; one bad caption is enough for the warning.
  for (const engine::DataGridColumnInfo& column : grid.ColumnInfos()) {
    if (!host::IsValidText(column.caption)) return Warn(source, err, output);
  }
  for (const auto& record : grid.Records()) {
    for (const std::string& text : record) {
      if (!host::IsValidText(text)) return Warn(source, err, output);
    }
  }
}

void WarnOfInvalidText(host::ListView& list, const std::string& source, std::ostream& err,
                       std::string_view output) {
  host::ListColumnHeaders& headers = list.ColumnHeaders();
  // The list's collections count from 1, so k runs from 1 to Count() inclusive.
  for (int32_t k = 1; k <= headers.Count(); ++k) {
    if (!host::IsValidText(headers.Item(k).Text())) return Warn(source, err, output);
  }
  host::ListItems& items = list.ListItems();
  for (int32_t i = 1; i <= items.Count(); ++i) {
    host::ListItem& item = items.Item(i);
    if (!host::IsValidText(item.Text())) return Warn(source, err, output);
    // SubItems are numbered 1 to one fewer than the header count, since the first header's column
    // shows the item's own Text, checked above; with 3 headers k takes 1 and 2.
    for (int32_t k = 1; k < headers.Count(); ++k) {
      if (!host::IsValidText(item.SubItems(k))) return Warn(source, err, output);
    }
  }
}

void WarnOfInvalidText(std::string_view text, const std::string& source, std::ostream& err,
                       std::string_view output) {
  if (!host::IsValidText(text)) Warn(source, err, output);
}

}  // namespace gridkit::cli
