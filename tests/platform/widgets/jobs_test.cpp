// SPDX-License-Identifier: MIT
// exportToWorkbook and printReport: the Qt-first jobs that run with nobody
// watching and return what failed instead of showing it.

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "gridkit/widgets/export_to_workbook.h"
#include "gridkit/widgets/print_report.h"

namespace gridkit {
namespace {

// Each test gets a fresh temporary directory, removed with the fixture, and a 3-by-2 grid of
// products and units.
class JobsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    table.setHorizontalHeaderLabels({"Product", "Units"});
    const char* cells[][2] = {{"Tea", "1234"}, {"Cake", "12"}, {"Jam", "7"}};
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 2; ++c)
        table.setItem(r, c, new QTableWidgetItem(cells[r][c]));
    }
  }
  QString Path(const char* name) const { return dir.filePath(name); }
  // Each "/Type /Pages" also contains "/Type /Page", so page-tree entries are subtracted. One page
  // plus one page tree gives 2 - 1 = 1. A file that cannot be opened gives -1.
  static int Pages(const QString& pdf) {
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray bytes = file.readAll();
    return static_cast<int>(bytes.count("/Type /Page") - bytes.count("/Type /Pages"));
  }

  QTemporaryDir dir;
  QTableWidget table{3, 2};
};

TEST_F(JobsTest, ExportsEachKindOfViewAndAModel) {
  QTreeWidget tree;
  tree.setHeaderLabels({"Item", "Amount"});
  new QTreeWidgetItem(&tree, QStringList{"Tea", "1250.00"});
  QStandardItemModel model(2, 2);
  model.setHorizontalHeaderLabels({"Code", "Qty"});
  model.setItem(0, 0, new QStandardItem("A1"));
  model.setItem(0, 1, new QStandardItem("5"));
  QTableView view;
  view.setModel(&model);

  // Each export runs inside the array initialiser, so all four files are written before any check.
  // The kinds exported are a table widget, a tree widget, a view over a model, and the model
  // itself.
  struct Case {
    const char* file;
    Result result;
  } cases[] = {
      {"table.xlsx", exportToWorkbook(&table, Path("table.xlsx"), "Sales")},
      {"tree.xlsx", exportToWorkbook(&tree, Path("tree.xlsx"), "Sales", "December")},
      {"view.xlsx", exportToWorkbook(&view, Path("view.xlsx"))},
      {"model.xlsx", exportToWorkbook(&model, Path("model.xlsx"), "Stock")},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.result.ok) << c.file;
    EXPECT_TRUE(c.result.errors.isEmpty()) << c.file;
    EXPECT_TRUE(QFile::exists(Path(c.file))) << c.file;
  }
}

// No box is shown: the failures come back, with their steps, and no file
// is left under the name.
TEST_F(JobsTest, AWorkbookThatCannotBeSavedIsAFailedResult) {
  // The folder does not exist, so the save fails. The failure comes back as one error with a
  // non-zero number and the step "showing the workbook", and no file is left under the name.
  const QString path = Path("missing/folder/sales.xlsx");
  const Result result = exportToWorkbook(&table, path, "Sales");
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(static_cast<bool>(result));
  ASSERT_EQ(result.errors.size(), 1);
  EXPECT_NE(result.errors[0].number, 0);
  EXPECT_FALSE(result.errors[0].description.isEmpty());
  EXPECT_EQ(result.errors[0].step, "showing the workbook");
  EXPECT_FALSE(QFile::exists(path));

  // The cast picks the view overload for a null pointer. That call yields one error, numbered 91.
  const Result none = exportToWorkbook(static_cast<QAbstractItemView*>(nullptr), Path("x.xlsx"));
  ASSERT_EQ(none.errors.size(), 1);
  EXPECT_EQ(none.errors[0].number, 91);
}

TEST_F(JobsTest, PrintsOnTheBuiltInPdfPrinterAndOnALentPrinter) {
  print::ReportOptions options;
  options.PageHead1 = "Sales";
  // Printing on "gridkit PDF" writes to the path given, and the three-row table fits on one page.
  const Result pdf = printReport(&table, "gridkit PDF", options, Path("report.pdf"));
  EXPECT_TRUE(pdf.ok) << (pdf.errors.isEmpty() ? "" : pdf.errors[0].description.toStdString());
  EXPECT_EQ(Pages(Path("report.pdf")), 1);

  // A print dialog's printer, set up by the person: the report is drawn on
  // it, and the printer sends it.
  QPrinter printer(QPrinter::HighResolution);
  // The lent printer writes PDF to a file, so its output can be page-counted like the built-in
  // printer's.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Path("lent.pdf"));
  const Result lent = printReport(&table, printer, options);
  EXPECT_TRUE(lent.ok) << (lent.errors.isEmpty() ? "" : lent.errors[0].description.toStdString());
  EXPECT_EQ(Pages(Path("lent.pdf")), 1);
}

TEST_F(JobsTest, AReportThatStopsGivesItsReason) {
  // An unknown printer name stops the report with "Invalid Printer Name" at the step "printing".
  const Result unknown = printReport(&table, "No such printer");
  ASSERT_EQ(unknown.errors.size(), 1);
  EXPECT_FALSE(unknown.ok);
  EXPECT_EQ(unknown.errors[0].description, "Invalid Printer Name");
  EXPECT_EQ(unknown.errors[0].step, "printing");

  // A grid with no rows gives "There is no Data on the grid", and no PDF is written.
  QTableWidget empty(0, 2);
  const Result nothing = printReport(&empty, "gridkit PDF", {}, Path("empty.pdf"));
  ASSERT_EQ(nothing.errors.size(), 1);
  EXPECT_EQ(nothing.errors[0].description, "There is no Data on the grid");
  EXPECT_FALSE(QFile::exists(Path("empty.pdf")));
}

}  // namespace
}  // namespace gridkit
