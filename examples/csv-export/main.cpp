// SPDX-License-Identifier: MIT
// Writes a QTableWidget's text to OUT_DIR/FlexGrid.Csv with the CSV export
// (quoted fields where a comma or a quote needs it, CR LF line ends), then
// lets the component open the file in the spreadsheet: here a desktop
// spreadsheet that saves the workbook beside it and opens nothing. A
// failure is read from LastErrors() rather than from the message box.
//   csv-export OUT_DIR      (QT_QPA_PLATFORM=offscreen without a display)

#include <QApplication>
#include <QTableWidget>
#include <cstdio>

#include <gridkit/export/nastrelle/flex_grid_to_csv_posting.h>
#include <gridkit/platform/qtwidgets/desktop_spreadsheet.h>
#include <gridkit/platform/qtwidgets/qt_message_box.h>
#include <gridkit/platform/qtwidgets/table_widget_flex_grid.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: csv-export OUT_DIR\n");
    return 2;
  }
  QApplication application(argc, argv);
  const std::string out = argv[1];

  QTableWidget table(2, 2);
  table.setHorizontalHeaderLabels({"Customer", "Note"});
  table.setItem(0, 0, new QTableWidgetItem("Acme, Ltd"));
  table.setItem(0, 1, new QTableWidgetItem("says \"urgent\""));
  table.setItem(1, 0, new QTableWidgetItem("Calder Foods"));
  table.setItem(1, 1, new QTableWidgetItem("none"));
  gridkit::qtwidgets::TableWidgetFlexGrid grid(&table);
  grid.setHeaderRow(true);

  gridkit::qtwidgets::DesktopSpreadsheet spreadsheet(out);
  spreadsheet.setOpener({});  // keep the workbook closed
  gridkit::qtwidgets::QtMessageBox boxes;
  gridkit::csv::FlexGridToCsvPosting csv(spreadsheet.Factory(), boxes);
  csv.setOutputFolder(out);  // the library's own folder is seldom writable
  csv.setArgFG(&grid);
  csv.FlexGridToCsv("Customers");
  for (const gridkit::host::ReportedError& error : csv.LastErrors()) {
    std::fprintf(stderr, "error %d in %s: %s\n", error.number, error.step.c_str(),
                 error.description.c_str());
  }
  if (!csv.LastErrors().empty()) return 1;
  std::printf("%s\n", csv.FilePath().c_str());
  return 0;
}
