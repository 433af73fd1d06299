// SPDX-License-Identifier: MIT
// A Qt Widgets host built against the installed gridkit: it lends its own
// QTableWidget to ExcelPosting, places the decimal box Feskadel and the
// number box Number on its form, types an amount and a quantity into them
// and prints their values and the workbook's path.
//   qt-form-app OUT_DIR      (QT_QPA_PLATFORM=offscreen without a display)

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QVBoxLayout>
#include <iostream>

#include <gridkit/entry/feskadel/feskadel.h>
#include <gridkit/entry/number/number.h>
#include <gridkit/export/excel_posting.h>
#include <gridkit/host/control/send_keys.h>
#include <gridkit/platform/qtwidgets/control_widget.h>
#include <gridkit/platform/qtwidgets/desktop_spreadsheet.h>
#include <gridkit/platform/qtwidgets/qt_keys.h>
#include <gridkit/platform/qtwidgets/qt_message_box.h>
#include <gridkit/platform/qtwidgets/table_widget_flex_grid.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: qt-form-app OUT_DIR\n";
    return 2;
  }
  QApplication application(argc, argv);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);

  auto* table = new QTableWidget(3, 2, &window);
  const char* cells[3][2] = {{"Region", "Units"}, {"North", "1500"}, {"South", "320"}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 2; ++c)
      table->setItem(r, c, new QTableWidgetItem(cells[r][c]));
  }
  layout->addWidget(table);
  gridkit::qtwidgets::TableWidgetFlexGrid grid(table);
  grid.setFixedModelRows(1);

  gridkit::qtwidgets::QtMessageBox boxes(&window);
  gridkit::qtwidgets::DesktopSpreadsheet spreadsheet(argv[1]);
  spreadsheet.setOpener({});  // no spreadsheet application to open it here
  gridkit::sheet::ExcelPosting posting(spreadsheet.Factory(), boxes);
  posting.setArgFG(&grid);
  posting.FlexGridToExcel("Sales by region", "December 2026");

  auto* amount = new gridkit::qtwidgets::ControlWidget<gridkit::entry::Feskadel>(&window, "Amount");
  layout->addWidget(amount);
  auto* quantity =
      new gridkit::qtwidgets::ControlWidget<gridkit::entry::Number>(&window, "Quantity");
  quantity->control().setMaxLength(8);
  quantity->control().setDecimalPlace(2);
  layout->addWidget(quantity);
  window.show();
  window.activateWindow();
  QElapsedTimer waited;
  waited.start();
  while (!window.isActiveWindow() && waited.elapsed() < 5000)
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  amount->TakeFocus();
  QApplication::processEvents();
  for (const gridkit::host::Keystroke& key : gridkit::host::ParseSendKeys("12.5{TAB}3.25{TAB}"))
    gridkit::qtwidgets::SendKeystroke(key, &window);

  std::cout << "Value " << amount->control().Value() << "\n";
  // Number's value follows its text once the focus has left it.
  std::cout << "Quantity " << gridkit::host::ToText(quantity->control().Value()) << "\n";
  for (const std::string& path : spreadsheet.Opened())
    std::cout << path << "\n";
  return spreadsheet.Opened().size() == 1 ? 0 : 1;
}
