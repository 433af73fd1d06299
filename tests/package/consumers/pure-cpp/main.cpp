// SPDX-License-Identifier: MIT
// Exports a small grid to a workbook with no Qt in sight.
//   pure-cpp OUT.xlsx
#include <gridkit/engine/grid/memory_flex_grid.h>
#include <gridkit/engine/spreadsheet/in_process_spreadsheets.h>
#include <gridkit/export/excel_posting.h>
#include <gridkit/host/message/message_box.h>
#include <gridkit/platform/xlsx/xlsx_save.h>
#include <iostream>
#include <string>

namespace {

// A message box that writes each text to stderr, counts it and answers with the first button of
// the set, so no run ever waits on a person.
class CountingBoxes : public gridkit::host::MessageBox {
 public:
  gridkit::host::MsgResult Show(const std::string& text, gridkit::host::MsgButtons buttons,
                                gridkit::host::MsgIcon, const std::string&) override {
    std::cerr << text << "\n";
    ++shown;
    return gridkit::host::FirstButton(buttons);
  }
  int shown = 0;
};

}  // namespace

int main(int argc, char** argv) {
  // Exits with 2 unless exactly one argument, the workbook path, is given.
  if (argc != 2) return 2;
  gridkit::engine::MemoryFlexGrid grid(2, 2, 1);
  grid.setTextMatrix(0, 0, "Region");
  grid.setTextMatrix(0, 1, "Units");
  grid.setTextMatrix(1, 0, "North");
  grid.setTextMatrix(1, 1, "1500");
  CountingBoxes boxes;
  // The workbook is saved to the path given on the command line.
  gridkit::engine::InProcessSpreadsheets spreadsheets({}, gridkit::xlsx::SaveOnShow(argv[1]));
  gridkit::sheet::ExcelPosting posting(spreadsheets.Factory(), boxes);
  posting.setArgFG(&grid);
  posting.FlexGridToExcel("Units", "");
  std::cout << argv[1] << "\n";
  // Exits with 1 if the posting showed any message, so a message during export counts as a
  // failure.
  return boxes.shown == 0 ? 0 : 1;
}
