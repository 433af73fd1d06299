// SPDX-License-Identifier: MIT
// Exports a 30,000-row QTableWidget to a workbook while the progress bar
// Mirvalo under it follows the rows the export reads. The grid is lent to
// ExcelPosting through engine::ProgressFlexGrid, which tells the rows
// reached a hundred times at most; each time the bar moves, and a few times
// a second the window repaints (qtwidgets::BusyRepaint), the person's input
// held back so that nothing re-enters the export.
//   progress-export OUT_DIR      (QT_QPA_PLATFORM=offscreen without a display)

#include <QApplication>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdio>

#include <gridkit/engine/grid/progress_flex_grid.h>
#include <gridkit/engine/spreadsheet/in_process_spreadsheets.h>
#include <gridkit/export/excel_posting.h>
#include <gridkit/platform/qt/cell_text_measure.h>
#include <gridkit/platform/qtwidgets/busy_repaint.h>
#include <gridkit/platform/qtwidgets/qt_message_box.h>
#include <gridkit/platform/qtwidgets/table_widget_flex_grid.h>
#include <gridkit/platform/xlsx/xlsx_save.h>
#include <gridkit/widgets/mirvalo.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: progress-export OUT_DIR\n");
    return 2;
  }
  QApplication application(argc, argv);
  const std::string path = std::string(argv[1]) + "/long.xlsx";

  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  constexpr int kRows = 30000;
  auto* table = new QTableWidget(kRows, 3, &window);
  table->setHorizontalHeaderLabels({"Order", "Quantity", "Amount"});
  for (int row = 0; row < kRows; ++row) {
    table->setItem(row, 0, new QTableWidgetItem(QString("A%1").arg(row + 1, 6, 10, QChar('0'))));
    table->setItem(row, 1, new QTableWidgetItem(QString::number(row % 50 + 1)));
    table->setItem(row, 2, new QTableWidgetItem(QString::number((row % 50 + 1) * 2.5, 'f', 2)));
  }
  auto* bar = new gridkit::widgets::Mirvalo(&window);
  layout->addWidget(table, 1);
  layout->addWidget(bar);
  window.resize(640, 480);
  window.show();

  gridkit::qtwidgets::TableWidgetFlexGrid grid(table);
  grid.setHeaderRow(true);
  int moves = 0;
  gridkit::qtwidgets::BusyRepaint repaint;
  gridkit::engine::ProgressFlexGrid followed(grid, [&](int32_t reached, int32_t rows) {
    if (bar->Max() != rows) {
      bar->setValue(0);  // the bar refuses a value above its maximum
      bar->setMax(rows);
    }
    bar->setValue(reached);
    ++moves;
    repaint.Tick();
  });

  gridkit::engine::InProcessSpreadsheets spreadsheets({.measure = gridkit::qt::CellTextMeasure()},
                                                      gridkit::xlsx::SaveOnShow(path));
  gridkit::qtwidgets::QtMessageBox boxes(&window);
  gridkit::sheet::ExcelPosting posting(spreadsheets.Factory(), boxes);
  posting.setArgFG(&followed);
  followed.Start();
  posting.FlexGridToExcel("Orders");
  followed.Finish();

  if (!posting.LastErrors().empty()) return 1;
  std::printf("%s\nthe bar moved %d times and ended at %d of %d\n", path.c_str(), moves,
              bar->Value(), bar->Max());
  return 0;
}
