// SPDX-License-Identifier: MIT
// Prints a QTableWidget as the kit's paginated report: headings, the
// header row on every page, rules between the columns, bold total rows.
//   print-report FILE.pdf     the built-in PDF printer writes FILE.pdf
//   print-report --dialog     a QPrintDialog chooses the printer (needs a person)
// QT_QPA_PLATFORM=offscreen runs the first without a display.

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>
#include <cstdio>
#include <cstring>

#include <gridkit/widgets/print_report.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: print-report FILE.pdf | --dialog\n");
    return 2;
  }
  QApplication application(argc, argv);

  QTableWidget table(121, 3);
  table.setHorizontalHeaderLabels({"Day", "Orders", "Revenue"});
  for (int day = 0; day < 120; ++day) {
    table.setItem(day, 0, new QTableWidgetItem(QString("Day %1").arg(day + 1)));
    table.setItem(day, 1, new QTableWidgetItem(QString::number(10 + day % 7)));
    table.setItem(day, 2, new QTableWidgetItem(QString::number((10 + day % 7) * 12.5, 'f', 2)));
  }
  auto* total = new QTableWidgetItem("Total");
  QFont bold = total->font();
  bold.setBold(true);
  total->setFont(bold);
  table.setItem(120, 0, total);

  gridkit::print::ReportOptions options;
  options.CompanyName = "Gridkit Stationery Ltd";
  options.PageHead1 = "Orders by day";
  options.LineBetnCol = true;
  options.TotalDiffBy = gridkit::print::HBold;  // a bold first cell is a total row
  options.TotalDiffOn = gridkit::print::GLine;

  gridkit::Result result;
  if (std::strcmp(argv[1], "--dialog") == 0) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted) return 0;
    result = gridkit::printReport(&table, printer, options);  // drawn on the chosen printer
  } else {
    result = gridkit::printReport(&table, "gridkit PDF", options, QString::fromLocal8Bit(argv[1]));
  }
  for (const gridkit::JobError& error : result.errors)
    std::fprintf(stderr, "the report stopped: %s\n", qPrintable(error.description));
  return result ? 0 : 1;
}
