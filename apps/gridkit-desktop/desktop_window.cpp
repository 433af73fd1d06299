// SPDX-License-Identifier: MIT
#include "desktop_window.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QLocale>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "gridkit/brisolet/caldrino.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/export/nastrelle/flex_grid_to_csv_posting.h"
#include "gridkit/export/ostravin/cls_ostravin.h"
#include "gridkit/host/error.h"
#include "gridkit/host/file/new_file_path.h"
#include "gridkit/host/message/run_time_error.h"
#include "gridkit/host/text/number_text.h"
#include "gridkit/lookup/class1.h"
#include "gridkit/platform/qt/qt_printers.h"
#include "gridkit/platform/qt/regional_settings_qt.h"
#include "gridkit/platform/qt/sql_record_set.h"
#include "gridkit/platform/qt/system_clock.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"
#include "gridkit/platform/qtwidgets/qt_screen.h"
#include "gridkit/platform/qtwidgets/table_widget_fill.h"
#include "progress_grid.h"

namespace gridkit::desktop {

namespace {}  // namespace

DesktopWindow::DesktopWindow(const engine::MemoryFlexGrid& grid, const std::string& source,
                             host::MessageBox& messages, std::string output, bool open,
                             std::string customers)
    : messages_(messages),
      output_(output.empty() ? qt::FromQString(QDir::tempPath()) : std::move(output)),
      open_(open),
      spreadsheet_(output_),
      customers_(std::move(customers)),
      lookupToolkit_(messages) {
  // The lookup's one dialog lives in the toolkit given first.
  lookup::Class1::UseToolkit(lookupToolkit_);
  setWindowTitle("gridkit desktop - " + qt::ToQString(source));
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  pages_ = new QTabWidget(central);
  pages_->addTab(GridPage(grid), "Flexible grid");
  entryPage_ = new EntryPage(pages_);
  pages_->addTab(entryPage_, "Entry form");
  itemPages_ = std::make_unique<ItemPages>(customers_);
  dataGridPage_ = itemPages_->DataGridPage("Export the data grid", [this] { ExportDataGrid(); });
  pages_->addTab(dataGridPage_, "Data grid");
  listViewPage_ = itemPages_->ListViewPage("Export the list", [this] { ExportListView(); });
  pages_->addTab(listViewPage_, "List view");
  layout->addWidget(pages_, 1);
  layout->addWidget(ButtonRow(central));
  setCentralWidget(central);
  hostForm_ = std::make_unique<qtwidgets::WidgetHostForm>(table_);
  if (!open_) spreadsheet_.setOpener({});
  statusBar()->showMessage("Ready");
  resize(980, 640);
}

DesktopWindow::~DesktopWindow() = default;

QWidget* DesktopWindow::GridPage(const engine::MemoryFlexGrid& grid) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  table_ = new QTableWidget(page);
  table_->verticalHeader()->hide();
  grid_ = qtwidgets::ShowInTableWidget(grid, *table_);
  layout->addWidget(table_, 1);

  auto* entry = new QHBoxLayout;
  entry->addWidget(new QLabel("Amount:", page));
  amount_ = new qtwidgets::ControlWidget<entry::Feskadel>(page, "Amount");
  amount_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  entry->addWidget(amount_);
  amountValue_ = new QLabel(page);
  amountValue_->setObjectName("AmountValue");
  entry->addWidget(amountValue_);
  entry->addStretch(1);
  layout->addLayout(entry);
  // The value follows the text once the key is through.
  amount_->control().events.Change = [this] {
    QTimer::singleShot(0, this, [this] { ShowAmountValue(); });
  };
  ShowAmountValue();
  return page;
}

QWidget* DesktopWindow::ButtonRow(QWidget* parent) {
  // In the window from the start: the progress bar's form is the window's.
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  auto* exportButton = new QPushButton("Export to spreadsheet", row);
  connect(exportButton, &QPushButton::clicked, this, [this] { ExportToSpreadsheet(); });
  layout->addWidget(exportButton);
  auto* csvButton = new QPushButton("Save as CSV", row);
  connect(csvButton, &QPushButton::clicked, this, [this] { SaveAsCsv(); });
  layout->addWidget(csvButton);
  auto* fillButton = new QPushButton("Fill a sheet", row);
  connect(fillButton, &QPushButton::clicked, this, [this] { FillSheet(); });
  layout->addWidget(fillButton);
  auto* printButton = new QPushButton("Print", row);
  connect(printButton, &QPushButton::clicked, this, [this] { Print(); });
  layout->addWidget(printButton);
  layout->addWidget(new QLabel("on", row));
  printers_ = new QComboBox(row);
  qt::QtPrinters printers;
  for (int32_t i = 0; i < printers.Count(); ++i)
    printers_->addItem(qt::ToQString(printers.Item(i).DeviceName()));
  printers_->setCurrentText(qt::kBuiltInPdfPrinterName);
  layout->addWidget(printers_);
  progress_ = new qtwidgets::ControlWidget<progress::Mirvalo>(row, "Progress");
  progress_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  layout->addWidget(progress_);
  layout->addStretch(1);
  auto* pickButton = new QPushButton("Pick a customer\u2026", row);
  connect(pickButton, &QPushButton::clicked, this, [this] { PickCustomer(); });
  layout->addWidget(pickButton);
  return row;
}

void DesktopWindow::ShowAmountValue() {
  amountValue_->setText("Value: " +
                        qt::ToQString(host::PlainNumberText(amount_->control().Value())));
}

qtwidgets::ControlHostWidget* DesktopWindow::Field(const std::string& name) {
  if (name == "Amount") {
    pages_->setCurrentIndex(0);
    return amount_;
  }
  if (name == "Progress") return progress_;
  qtwidgets::ControlHostWidget* field = entryPage_->Field(name);
  if (field) pages_->setCurrentWidget(entryPage_);
  return field;
}

std::string DesktopWindow::FieldReport(const std::string& name) const {
  if (name == "Amount") {
    return "Amount \"" + amount_->control().Text() +
           "\" = " + host::PlainNumberText(amount_->control().Value());
  }
  if (name == "Progress") return "Progress " + progress_->control().lbl().Caption();
  return entryPage_->Report(name);
}

void DesktopWindow::ShowStatus(const std::string& text) {
  statusBar()->showMessage(qt::ToQString(text));
}

QString DesktopWindow::Status() const {
  return statusBar()->currentMessage();
}

void DesktopWindow::WithProgress(const std::function<void(host::FlexGrid&)>& job) {
  ProgressGrid grid(*grid_, progress_->control(), [this] {
    progress_->Follow();
    progress_->repaint();
    // The bar shows while the job runs; the person's clicks wait for its end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  grid.Start();
  job(grid);
  grid.Finish();
}

void DesktopWindow::ExportToSpreadsheet() {
  const size_t before = spreadsheet_.Opened().size();
  sheet::ExcelPosting posting(spreadsheet_.Factory(), messages_, qt::RegionalSettingsForLocale({}));
  WithProgress([&](host::FlexGrid& grid) {
    posting.setArgFG(&grid);
    posting.FlexGridToExcel("Sales by region", "December 2026");
  });
  ReportWorkbook(before);
}

void DesktopWindow::ReportWorkbook(size_t before) {
  if (spreadsheet_.Opened().size() > before) {
    statusBar()->showMessage("Workbook " + qt::ToQString(spreadsheet_.Opened().back()));
  } else {
    statusBar()->showMessage("The export did not finish");
  }
}

void DesktopWindow::ExportDataGrid() {
  // The user sees the grid scroll through its records.
  pages_->setCurrentWidget(dataGridPage_);
  const size_t before = spreadsheet_.Opened().size();
  sheet::ExcelPosting posting(spreadsheet_.Factory(), messages_, qt::RegionalSettingsForLocale({}));
  posting.setArgDG(&itemPages_->Customers());
  posting.DataGridToExcel("Customers");
  ReportWorkbook(before);
}

void DesktopWindow::ExportListView() {
  pages_->setCurrentWidget(listViewPage_);
  const size_t before = spreadsheet_.Opened().size();
  sheet::ExcelPosting posting(spreadsheet_.Factory(), messages_, qt::RegionalSettingsForLocale({}));
  posting.setArgLV(&itemPages_->Sales());
  posting.ListViewToExcel("Sales by product", "December 2026");
  ReportWorkbook(before);
}

void DesktopWindow::SaveAsCsv() {
  const size_t before = spreadsheet_.Opened().size();
  csv::FlexGridToCsvPosting posting(spreadsheet_.Factory(), messages_);
  // The kit's own folder is seldom writable on a desktop: the output folder.
  posting.setOutputFolder(output_);
  WithProgress([&](host::FlexGrid& grid) {
    posting.setArgFG(&grid);
    posting.FlexGridToCsv("Sales by region", "December 2026");
  });
  if (spreadsheet_.Opened().size() > before) {
    statusBar()->showMessage("CSV file " + qt::ToQString(posting.FilePath()) + ", workbook " +
                             qt::ToQString(spreadsheet_.Opened().back()));
  } else {
    statusBar()->showMessage("The CSV file was not written");
  }
}

void DesktopWindow::FillSheet() {
  const size_t before = spreadsheet_.Opened().size();
  qtwidgets::QtScreen screen;
  sheet::ClsOstravin fill(spreadsheet_.Factory(), screen);
  try {
    WithProgress([&](host::FlexGrid& grid) { fill.UpdateGridToExcel(&grid); });
  } catch (const host::Error& error) {
    // The fill traps nothing: the host tells the user.
    messages_.Show(host::RunTimeErrorText(error), host::MsgButtons::OKOnly, host::MsgIcon::Critical,
                   "gridkit desktop");
  }
  ReportWorkbook(before);
}

void DesktopWindow::Print() {
  const std::string printer = qt::FromQString(printers_->currentText());
  qt::QtPrinters printers;
  std::string pdf;
  if (printer == qt::kBuiltInPdfPrinterName) {
    pdf = host::NewFilePath(output_, "Sales report", ".pdf");
    printers.SetPdfOutput(pdf);
  }
  const qt::SystemClock clock;
  print::Caldrino caldrino(printers, messages_, clock, qt::RegionalSettingsForLocale({}));
  std::string result;
  caldrino.setActFrm(hostForm_.get());
  print::ReportOptions options;
  options.PageHead1 = "Sales by region";
  options.PageHead2 = "December 2026";
  options.CompanyName = "Gridkit Stationery Ltd";
  options.GpHeadDiffBy = print::HBackColor;
  options.TotalDiffBy = print::HForeColor;
  options.GroupsDiffOn = print::GBoth;
  options.TotalDiffOn = print::GBoth;
  WithProgress([&](host::FlexGrid& grid) {
    caldrino.setFgrid(&grid);
    result = caldrino.PrintFromFlexGrid(printer, options);
  });
  if (!result.empty()) {
    statusBar()->showMessage(qt::ToQString(result));
    return;
  }
  if (pdf.empty()) {
    statusBar()->showMessage("Printed on " + qt::ToQString(printer));
    return;
  }
  statusBar()->showMessage("Report " + qt::ToQString(pdf));
  if (open_) QDesktopServices::openUrl(QUrl::fromLocalFile(qt::ToQString(pdf)));
}

void DesktopWindow::PickCustomer() {
  try {
    auto customers = qt::SqlRecordSet::FromSqlite(
        customers_, "SELECT code, name, city, balance FROM customers ORDER BY code");
    const std::string code = lookup::Class1::genviewfill(
        *customers, {.frmcap = "Customers", .Retfldno2 = 2, .Settextno1 = 3, .Settextno2 = 4});
    statusBar()->showMessage(code == "0" ? QString("No customer picked")
                                         : "Customer " + qt::ToQString(code));
  } catch (const host::Error& error) {
    statusBar()->showMessage("The lookup failed: " + qt::ToQString(error.Description()));
  }
}

}  // namespace gridkit::desktop
