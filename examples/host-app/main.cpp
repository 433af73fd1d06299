// SPDX-License-Identifier: MIT
// A small host of the kit: it fills a flexible grid of its own, exports it to
// a workbook with ExcelPosting and prints it with Caldrino on the built-in
// PDF printer.
//
//   host-app OUT_DIR    writes OUT_DIR/sales.xlsx and OUT_DIR/sales.pdf

#include <gridkit/brisolet/caldrino.h>
#include <gridkit/engine/grid/memory_flex_grid.h>
#include <gridkit/engine/spreadsheet/in_process_spreadsheets.h>
#include <gridkit/export/excel_posting.h>
#include <gridkit/host/message/message_box.h>
#include <gridkit/host/testing/fixed_width_host_form.h>
#include <gridkit/platform/qt/gui_session.h>
#include <gridkit/platform/qt/qt_printers.h>
#include <gridkit/platform/qt/system_clock.h>
#include <gridkit/platform/xlsx/xlsx_save.h>

#include <iostream>
#include <string>

namespace {

// The host's message boxes: shown on standard error and counted; every box
// is answered with its first button.
class ConsoleBoxes : public gridkit::host::MessageBox {
 public:
  gridkit::host::MsgResult Show(const std::string& text, gridkit::host::MsgButtons buttons,
                                gridkit::host::MsgIcon, const std::string& title) override {
    std::cerr << title << ": " << text << "\n";
    ++shown;
    return gridkit::host::FirstButton(buttons);
  }
  int shown = 0;
};

gridkit::engine::MemoryFlexGrid SalesGrid() {
  const char* rows[][3] = {{"Region", "Units", "Revenue"},
                           {"North", "1500", "1,234.50"},
                           {"South", "320", "99.95"},
                           {"Total", "1820", "1,334.45"}};
  gridkit::engine::MemoryFlexGrid grid(4, 3, 1);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c)
      grid.setTextMatrix(r, c, rows[r][c]);
  }
  grid.setColWidth(0, 1800);
  grid.CellAt(3, 0).bold = true;
  return grid;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: host-app OUT_DIR\n";
    return 2;
  }
  const std::string dir = argv[1];
  gridkit::engine::MemoryFlexGrid grid = SalesGrid();
  ConsoleBoxes boxes;

  gridkit::engine::InProcessSpreadsheets spreadsheet(
      {}, gridkit::xlsx::SaveOnShow(dir + "/sales.xlsx"));
  gridkit::sheet::ExcelPosting posting(spreadsheet.Factory(), boxes);
  posting.setArgFG(&grid);
  posting.FlexGridToExcel("Sales by region", "December 2026");

  gridkit::qt::GuiSession session;
  gridkit::qt::QtPrinters printers;
  printers.SetPdfOutput(dir + "/sales.pdf");
  gridkit::qt::SystemClock clock;
  gridkit::host::FixedWidthHostForm form;
  gridkit::print::Caldrino caldrino(printers, boxes, clock);
  caldrino.setFgrid(&grid);
  caldrino.setActFrm(&form);
  gridkit::print::ReportOptions options;
  options.PageHead1 = "Sales by region";
  const std::string result =
      caldrino.PrintFromFlexGrid(gridkit::qt::kBuiltInPdfPrinterName, options);
  if (!result.empty()) std::cerr << "report: " << result << "\n";

  std::cout << dir << "/sales.xlsx\n" << dir << "/sales.pdf\n";
  return boxes.shown == 0 && result.empty() ? 0 : 1;
}
