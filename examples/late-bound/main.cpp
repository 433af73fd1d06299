// SPDX-License-Identifier: MIT
// late-bound OUT.xlsx: exports a QTableWidget through Pormanta.ExcelPosting,
// created by identifier and called by name, then shows the errors a
// late-bound caller sees.
#include <gridkit/engine/spreadsheet/in_process_spreadsheets.h>
#include <gridkit/host/error.h>
#include <gridkit/hosting/class_factory.h>
#include <gridkit/hosting/host_services.h>
#include <gridkit/hosting/late_binding.h>
#include <gridkit/platform/xlsx/xlsx_save.h>

#include <QApplication>
#include <QTableWidget>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: late-bound OUT.xlsx\n";
    return 2;
  }
  QTableWidget table(3, 2);
  const char* cells[3][2] = {{"Region", "Revenue"}, {"North", "6702.5"}, {"South", "5255.5"}};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 2; ++col)
      table.setItem(row, col, new QTableWidgetItem(cells[row][col]));
  }

  // The desktop's services, but the workbook is saved to OUT.xlsx instead
  // of being opened in the desktop's spreadsheet application.
  gridkit::engine::InProcessSpreadsheets spreadsheets({}, gridkit::xlsx::SaveOnShow(argv[1]));
  // DesktopServices() is copied into a local, its spreadsheet factory is replaced, and only then
  // is it installed with UseHostServices, so objects created afterwards get the in-process
  // spreadsheets.
  auto services = gridkit::hosting::DesktopServices();
  services->spreadsheet = spreadsheets.Factory();
  gridkit::hosting::UseHostServices(services);

  // The object is created from its identifier alone and owned by a unique_ptr. Its properties and
  // methods are reached only by name.
  std::unique_ptr<QObject> x(gridkit::CreateObject("Pormanta.ExcelPosting"));
  x->setProperty("argFG", QVariant::fromValue<QObject*>(&table));
  gridkit::CallByName(x.get(), "FlexGridToExcel", {"Sales by region"});
  std::cout << "exported " << argv[1] << "\n";

  // "No such printer" is passed as the printer, and PageHead1 as a named argument. Whatever text
  // PrintFromFlexGrid returns is printed.
  std::unique_ptr<QObject> report(gridkit::CreateObject("Brisolet.Caldrino"));
  gridkit::SetProperty(report.get(), "Fgrid", QVariant::fromValue<QObject*>(&table));
  QVariantList arguments{"No such printer"};
  std::cout << "report: "
            << gridkit::CallByName(report.get(), "PrintFromFlexGrid", arguments,
                                   {{"PageHead1", "Sales"}})
                   .toString()
                   .toStdString()
            << "\n";

  // Each name is read as a property. The host::Error a failed lookup throws is caught, and its
  // number and description printed, so the loop goes on to the next name.
  for (const char* member : {"FlexGridToExcle", "argXY"}) {
    try {
      gridkit::GetProperty(x.get(), member);
    } catch (const gridkit::host::Error& error) {
      std::cout << "error " << error.Number() << ": " << error.Description() << "\n";
    }
  }
  // Both objects are released before FreeUnusedLibraries is called, and the value that call
  // returns is printed.
  x.reset();
  report.reset();
  std::cout << "unloaded " << gridkit::FreeUnusedLibraries() << "\n";
  return 0;
}
