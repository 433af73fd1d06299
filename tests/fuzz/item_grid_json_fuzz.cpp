// SPDX-License-Identifier: MIT
// Any text as a data grid and as a list view description: a grid, exported
// into the in-memory spreadsheet without a crash and with every record
// written, or an input error that names the file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/item_grid_loaders.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/testing/scripted_message_box.h"

namespace {

bool NamesTheFile(const gridkit::apps::InputError& error) {
  return std::string_view(error.what()).rfind("fuzz.json: ", 0) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace gridkit;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  host::ScriptedMessageBox messages;
  engine::InProcessSpreadsheets spreadsheets;
  sheet::ExcelPosting posting(spreadsheets.Factory(), messages);
  try {
    engine::MemoryDataGrid grid = apps::ReadDataGridJson(text, "fuzz.json");
    posting.setArgDG(&grid);
    posting.DataGridToExcel("Head");
    // The heading and the empty row under it, the caption row when shown,
    // then one row per record.
    const int32_t below = (grid.ColumnHeaders() ? 1 : 0) + grid.ApproxCount();
    const int32_t expected = below > 0 ? 2 + below : 1;
    const bool anyVisible = [&] {
      for (const auto& column : grid.ColumnInfos())
        if (column.width > 15) return true;
      return false;
    }();
    if (anyVisible && messages.Shown().empty() &&
        spreadsheets.Last().Book(1).Sheet(1).LastRow() != expected) {
      __builtin_trap();
    }
  } catch (const apps::InputError& error) {
    if (!NamesTheFile(error)) __builtin_trap();
  }
  try {
    auto list = apps::ReadListViewJson(text, "fuzz.json");
    posting.setArgLV(list.get());
    posting.ListViewToExcel("Head");
  } catch (const apps::InputError& error) {
    if (!NamesTheFile(error)) __builtin_trap();
  }
  return 0;
}
