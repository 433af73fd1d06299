// SPDX-License-Identifier: MIT
#include "desktop_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

#include "desktop_icon.h"
#include "field_size.h"
#include "gridkit/brisolet/caldrino.h"
#include "gridkit/engine/grid/progress_flex_grid.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/export/nastrelle/flex_grid_to_csv_posting.h"
#include "gridkit/export/ostravin/cls_ostravin.h"
#include "gridkit/host/error.h"
#include "gridkit/host/file/new_file_path.h"
#include "gridkit/host/message/run_time_error.h"
#include "gridkit/host/text/number_text.h"
#include "gridkit/lookup/class1.h"
#include "gridkit/platform/qt/cell_text_measure.h"
#include "gridkit/platform/qt/lent_printers.h"
#include "gridkit/platform/qt/qt_printers.h"
#include "gridkit/platform/qt/regional_settings_qt.h"
#include "gridkit/platform/qt/sql_record_set.h"
#include "gridkit/platform/qt/system_clock.h"
#include "gridkit/platform/qtwidgets/busy_repaint.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"
#include "gridkit/platform/qtwidgets/qt_screen.h"
#include "gridkit/platform/qtwidgets/table_widget_fill.h"
#include "gridkit/platform/xlsx/xlsx_save.h"
#include "gridkit/version.h"
#include "sales_sheet.h"

namespace gridkit::desktop {

namespace {

// Built fresh for each print through PrintOn. It fixes the report's headings, and it sets group
// headings to stand out by HBackColor and totals by HForeColor, both on GBoth.
print::ReportOptions DesktopReportOptions() {
  print::ReportOptions options;
  options.PageHead1 = "Sales by region";
  options.PageHead2 = "December 2026";
  options.CompanyName = "Gridkit Stationery Ltd";
  options.GpHeadDiffBy = print::HBackColor;
  options.TotalDiffBy = print::HForeColor;
  options.GroupsDiffOn = print::GBoth;
  options.TotalDiffOn = print::GBoth;
  return options;
}

// Removes the mnemonic '&' and the U+2026 ellipsis, then trims. "&Export…" becomes "Export" and
// "Print pre&view…" becomes "Print preview", so a script can name an action the way it reads on
// screen.
QString PlainText(QString text) {
  return text.remove('&').remove(QChar(0x2026)).trimmed();
}

}  // namespace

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
  // The file's name, not the folder it was built in.
  setWindowTitle(QFileInfo(qt::ToQString(source)).fileName() + " \u2014 gridkit desktop");
  // The icon is drawn by DesktopIcon, so no image file is needed.
  setWindowIcon(DesktopIcon());
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  pages_ = new QTabWidget(central);
  // The grid page must be the first tab, because Field("Amount") brings it forward with
  // setCurrentIndex(0).
  pages_->addTab(GridPage(grid), "Flexible grid");
  entryPage_ = new EntryPage(pages_);
  pages_->addTab(entryPage_, "Entry form");
  // The data grid and list view pages read the database named by customers_. Their export buttons
  // call back into this window.
  itemPages_ = std::make_unique<ItemPages>(customers_);
  dataGridPage_ = itemPages_->DataGridPage("Export the data grid", [this] { ExportDataGrid(); });
  pages_->addTab(dataGridPage_, "Data grid");
  listViewPage_ = itemPages_->ListViewPage("Export the list", [this] { ExportListView(); });
  pages_->addTab(listViewPage_, "List view");
  layout->addWidget(pages_, 1);
  layout->addWidget(ButtonRow(central));
  setCentralWidget(central);
  // Built after GridPage has created table_, which it is given. PrintOn hands it to the report as
  // the active form.
  hostForm_ = std::make_unique<qtwidgets::WidgetHostForm>(table_);
  CreateMenus();
  // With --no-open, the spreadsheet's opener is cleared as well, matching OpenFile, which skips
  // reports and CSV files.
  if (!open_) spreadsheet_.setOpener({});
  statusBar()->showMessage("Ready");
  // The starting size in pixels; a --resize step can change it.
  resize(980, 640);
}

DesktopWindow::~DesktopWindow() = default;

QWidget* DesktopWindow::GridPage(const engine::MemoryFlexGrid& grid) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  table_ = new QTableWidget(page);
  table_->verticalHeader()->hide();
  // grid_ is what WithProgress wraps for every job; OpenDatabase replaces it when a new database
  // is read.
  grid_ = qtwidgets::ShowInTableWidget(grid, *table_);
  layout->addWidget(table_, 1);

  auto* entry = new QHBoxLayout;
  entry->addWidget(new QLabel("Amount:", page));
  amount_ = new qtwidgets::ControlWidget<entry::Feskadel>(page, "Amount");
  SizeField(amount_, 140);
  entry->addWidget(amount_);
  amountValue_ = new QLabel(page);
  amountValue_->setObjectName("AmountValue");
  entry->addWidget(amountValue_);
  entry->addStretch(1);
  layout->addLayout(entry);
  // The value follows the text once the key is through.
  amount_->control().events.Change = [this] {
    // With this as the timer's context, a queued update is dropped if the window is destroyed
    // first.
    QTimer::singleShot(0, this, [this] { ShowAmountValue(); });
  };
  // Fills the label once at start, before any Change event.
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
  // The built-in PDF printer is preselected; if no item has that name, the combo box keeps its
  // first item.
  printers_->setCurrentText(qt::kBuiltInPdfPrinterName);
  layout->addWidget(printers_);
  // The "Progress" name here is the one Field and FieldReport answer to.
  progress_ = new qtwidgets::ControlWidget<progress::Mirvalo>(row, "Progress");
  // The bar takes the row's spare width, growing and shrinking with the
  // window.
  progress_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The bar never shrinks below 80 pixels when the window is narrowed.
  progress_->setMinimumWidth(80);
  layout->addWidget(progress_, 1);
  // The text, including U+2026, must match the string RunScript and Pick use to find this button.
  auto* pickButton = new QPushButton("Pick a customer\u2026", row);
  connect(pickButton, &QPushButton::clicked, this, [this] { PickCustomer(); });
  layout->addWidget(pickButton);
  return row;
}

void DesktopWindow::ShowAmountValue() {
  amountValue_->setText("Value: " +
                        qt::ToQString(host::PlainNumberText(amount_->control().Value())));
}

// Brings the field's tab forward so typed keys reach a visible widget. The progress bar sits in
// the button row below every tab, so the tab does not change for it. An unknown name gives nullptr
// from the entry page, which RunScript reports as an error.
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
  // Gives the bar's caption and its current pixel width, which shows how --resize changed it.
  if (name == "Progress") {
    return "Progress " + progress_->control().lbl().Caption() + ", " +
           std::to_string(progress_->width()) + " px wide";
  }
  return entryPage_->Report(name);
}

void DesktopWindow::ShowStatus(const std::string& text) {
  statusBar()->showMessage(qt::ToQString(text));
}

QString DesktopWindow::Status() const {
  return statusBar()->currentMessage();
}

// The job sees grid_ through a ProgressFlexGrid that reports each row it reads. Start and Finish
// bracket the job.
void DesktopWindow::WithProgress(const std::function<void(host::FlexGrid&)>& job) {
  progress::Mirvalo& bar = progress_->control();
  qtwidgets::BusyRepaint repaint;
  engine::ProgressFlexGrid grid(*grid_, [&](int32_t reached, int32_t rows) {
    // First the maximum, then the value: the bar refuses a value above it.
    if (bar.Max() != rows) {
      // The value is reset before a smaller maximum is set. For example, after a job that ended at
      // 500 of 500, a 100-row grid first gets 0, then a maximum of 100, then its row.
      bar.setValue(0);
      bar.setMax(rows);
    }
    bar.setValue(reached);
    progress_->Follow();
    // The window repaints a few times a second while the job runs (Busy
    // painted it just before, and the event loop does once it ends); the
    // person's input waits for its end, so nothing re-enters the job.
    repaint.Tick();
    // The probe is emptied before it is called, so it runs at most once, on the first progress
    // report after it was set.
    if (busyProbe_) std::exchange(busyProbe_, {})();
  });
  grid.Start();
  job(grid);
  grid.Finish();
}

void DesktopWindow::ExportToSpreadsheet() {
  // A job's success is judged by whether the spreadsheet's list of opened workbooks grew during
  // it.
  const size_t before = spreadsheet_.Opened().size();
  sheet::ExcelPosting posting(spreadsheet_.Factory(), messages_, qt::RegionalSettingsForLocale({}));
  Busy("Exporting to a workbook\u2026", [&] {
    WithProgress([&](host::FlexGrid& grid) {
      posting.setArgFG(&grid);
      posting.FlexGridToExcel("Sales by region", "December 2026");
    });
  });
  ReportWorkbook(before);
}

// Compares with the count taken before the job and names the newest workbook; if nothing was
// added, the status says the export did not finish.
void DesktopWindow::ReportWorkbook(size_t before) {
  if (spreadsheet_.Opened().size() > before) {
    statusBar()->showMessage("Workbook " + qt::ToQString(spreadsheet_.Opened().back()));
  } else {
    statusBar()->showMessage("The export did not finish");
  }
}

// Runs without Busy or WithProgress: it posts the item page's own data grid, not grid_.
void DesktopWindow::ExportDataGrid() {
  // The user sees the grid scroll through its records.
  pages_->setCurrentWidget(dataGridPage_);
  const size_t before = spreadsheet_.Opened().size();
  sheet::ExcelPosting posting(spreadsheet_.Factory(), messages_, qt::RegionalSettingsForLocale({}));
  posting.setArgDG(&itemPages_->Customers());
  posting.DataGridToExcel("Customers");
  ReportWorkbook(before);
}

// Same steps as ExportDataGrid, but posting the list view's sales.
void DesktopWindow::ExportListView() {
  pages_->setCurrentWidget(listViewPage_);
  const size_t before = spreadsheet_.Opened().size();
  sheet::ExcelPosting posting(spreadsheet_.Factory(), messages_, qt::RegionalSettingsForLocale({}));
  posting.setArgLV(&itemPages_->Sales());
  posting.ListViewToExcel("Sales by product", "December 2026");
  ReportWorkbook(before);
}

// The CSV file is opened as a workbook, so a new entry in Opened shows that it was written; the
// status then gives both paths.
void DesktopWindow::SaveAsCsv() {
  const size_t before = spreadsheet_.Opened().size();
  csv::FlexGridToCsvPosting posting(spreadsheet_.Factory(), messages_);
  // The kit's own folder is seldom writable on a desktop: the output folder.
  posting.setOutputFolder(output_);
  Busy("Writing the CSV file\u2026", [&] {
    WithProgress([&](host::FlexGrid& grid) {
      posting.setArgFG(&grid);
      posting.FlexGridToCsv("Sales by region", "December 2026");
    });
  });
  if (spreadsheet_.Opened().size() > before) {
    statusBar()->showMessage("CSV file " + qt::ToQString(posting.FilePath()) + ", workbook " +
                             qt::ToQString(spreadsheet_.Opened().back()));
  } else {
    statusBar()->showMessage("The CSV file was not written");
  }
}

// A host::Error caught here has already been through Busy's guard, so the controls and cursor are
// restored before the message box shows. ReportWorkbook runs after both success and failure.
void DesktopWindow::FillSheet() {
  const size_t before = spreadsheet_.Opened().size();
  qtwidgets::QtScreen screen;
  sheet::ClsOstravin fill(spreadsheet_.Factory(), screen);
  try {
    Busy("Filling a sheet\u2026",
         [&] { WithProgress([&](host::FlexGrid& grid) { fill.UpdateGridToExcel(&grid); }); });
  } catch (const host::Error& error) {
    // The fill traps nothing: the host tells the user.
    messages_.Show(host::RunTimeErrorText(error), host::MsgButtons::OKOnly, host::MsgIcon::Critical,
                   "gridkit desktop");
  }
  ReportWorkbook(before);
}

// Only the built-in PDF printer gets a new file in the output folder, set before PrintOn.
void DesktopWindow::Print() {
  const std::string printer = qt::FromQString(printers_->currentText());
  qt::QtPrinters printers;
  std::string pdf;
  if (printer == qt::kBuiltInPdfPrinterName) {
    pdf = host::NewFilePath(output_, "Sales report", ".pdf");
    printers.SetPdfOutput(pdf);
  }
  const std::string result = PrintOn(printers, printer);
  // A non-empty result is the report's own message, and a real printer has no PDF file. Both cases
  // go to ReportPrinted; only a successful PDF print opens its file.
  if (!result.empty() || pdf.empty()) {
    ReportPrinted(result, qt::ToQString(printer));
    return;
  }
  statusBar()->showMessage("Report " + qt::ToQString(pdf));
  OpenFile(pdf);
}

// The report prints from grid_ through WithProgress. An empty result is the success case, as Print
// and ReportPrinted read it.
std::string DesktopWindow::PrintOn(host::Printers& printers, const std::string& printer) {
  const qt::SystemClock clock;
  print::Caldrino caldrino(printers, messages_, clock, qt::RegionalSettingsForLocale({}));
  caldrino.setActFrm(hostForm_.get());
  std::string result;
  Busy("Printing the report\u2026", [&] {
    WithProgress([&](host::FlexGrid& grid) {
      caldrino.setFgrid(&grid);
      result = caldrino.PrintFromFlexGrid(printer, DesktopReportOptions());
    });
  });
  return result;
}

void DesktopWindow::ReportPrinted(const std::string& result, const QString& where) {
  statusBar()->showMessage(result.empty() ? "Printed on " + where : qt::ToQString(result));
}

// With --no-open nothing is handed on. A failed openUrl leaves the path and a hint in the status
// bar instead of raising an error.
void DesktopWindow::OpenFile(const std::string& path) {
  if (!open_) return;
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(qt::ToQString(path)))) {
    statusBar()->showMessage(qt::ToQString(path) +
                             " (no application opened it: is xdg-utils installed?)");
  }
}

// The query runs against customers_ each time, so a database opened later through OpenDatabase is
// the one searched. A returned code of "0" is shown as nothing picked.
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

void DesktopWindow::CreateMenus() {
  // Job actions are added to jobActions_, so Busy disables them along with the buttons; Quit and
  // About pass false and stay enabled during a job.
  auto action = [this](const QString& text, const QKeySequence& keys,
                       const std::function<void()>& run, bool job = true) {
    auto* added = new QAction(text, this);
    added->setShortcut(keys);
    connect(added, &QAction::triggered, this, run);
    if (job) jobActions_.push_back(added);
    return added;
  };
  QAction* open = action("&Open database\u2026", QKeySequence::Open, [this] { OpenDatabase(); });
  QAction* exportAs =
      action("&Export\u2026", QKeySequence(Qt::CTRL | Qt::Key_E), [this] { ExportAs(); });
  QAction* csv = action("Save as &CSV\u2026", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                        [this] { SaveCsvAs(); });
  QAction* print = action("&Print\u2026", QKeySequence::Print, [this] { PrintWithDialog(); });
  QAction* preview = action("Print pre&view\u2026", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
                            [this] { PrintPreview(); });
  QAction* quit = action(
      "&Quit", QKeySequence::Quit, [this] { close(); }, false);
  QAction* about = action(
      "&About gridkit desktop", QKeySequence(), [this] { About(); }, false);

  QMenu* file = menuBar()->addMenu("&File");
  // The menu and toolbar share the same QAction objects, so disabling one disables both.
  file->addActions({open, exportAs, csv});
  file->addSeparator();
  file->addActions({print, preview});
  file->addSeparator();
  file->addAction(quit);
  menuBar()->addMenu("&Help")->addAction(about);

  QToolBar* tools = addToolBar("Jobs");
  tools->setObjectName("Jobs");
  tools->setMovable(false);
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  tools->addActions({open, exportAs, csv, print, preview});
}

// Searches every QAction child, not only job actions, comparing plain texts. The first match wins;
// nullptr makes the script's Click fail with an error.
QAction* DesktopWindow::Action(const QString& text) const {
  for (QAction* action : findChildren<QAction*>()) {
    if (PlainText(action->text()) == PlainText(text)) return action;
  }
  return nullptr;
}

// Lists each push button and job action with its enabled state, as a busy report can show it while
// a job runs.
std::vector<std::pair<QString, bool>> DesktopWindow::JobControls() const {
  std::vector<std::pair<QString, bool>> controls;
  for (QPushButton* button : findChildren<QPushButton*>())
    controls.emplace_back(button->text(), button->isEnabled());
  for (QAction* action : jobActions_)
    controls.emplace_back(PlainText(action->text()), action->isEnabled());
  return controls;
}

// Covers every QPushButton in the window, including those on the item pages and the pick button,
// plus the printer choice.
void DesktopWindow::SetJobControlsEnabled(bool enabled) {
  for (QPushButton* button : findChildren<QPushButton*>())
    button->setEnabled(enabled);
  for (QAction* action : jobActions_)
    action->setEnabled(enabled);
  printers_->setEnabled(enabled);
}

void DesktopWindow::Busy(const QString& what, const std::function<void()>& job) {
  statusBar()->showMessage(what);
  SetJobControlsEnabled(false);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // The guard's destructor restores the cursor and re-enables the controls even when the job
  // throws, pairing each setOverrideCursor with one restore.
  struct Done {
    DesktopWindow* window;
    ~Done() {
      QApplication::restoreOverrideCursor();
      window->SetJobControlsEnabled(true);
    }
  } done{this};
  // The status and the disabled buttons show before the job's first row.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  job();
}

void DesktopWindow::OpenDatabase() {
  // A scripted run has nobody to answer the file dialog, so it only reports that in the status
  // bar.
  if (scripted_) {
    statusBar()->showMessage("Open database needs a person to choose the file");
    return;
  }
  const QString path = QFileDialog::getOpenFileName(
      this, "Open database", QFileInfo(qt::ToQString(customers_)).path(),
      "SQLite databases (*.sqlite *.sqlite3 *.db);;All files (*)");
  if (path.isEmpty()) return;
  try {
    // The new sales sheet is read first; grid_, customers_ and the title change only when it
    // succeeds, so a failed read leaves the current database in place.
    const engine::MemoryFlexGrid grid = SalesSheet(qt::FromQString(path));
    grid_ = qtwidgets::ShowInTableWidget(grid, *table_);
    customers_ = qt::FromQString(path);
    setWindowTitle(QFileInfo(path).fileName() + " \u2014 gridkit desktop");
    statusBar()->showMessage("Opened " + path);
  } catch (const host::Error& error) {
    QMessageBox::warning(
        this, "Open database",
        "Cannot read the sales of " + path + ":\n" + qt::ToQString(error.Description()));
  }
}

void DesktopWindow::ExportAs() {
  // NewFilePath picks the default name. A scripted run uses it as is, and a person may change it
  // or cancel in the dialog.
  std::string path = host::NewFilePath(output_, "Sales by region", ".xlsx");
  if (!scripted_) {
    const QString chosen = QFileDialog::getSaveFileName(this, "Export to a workbook",
                                                        qt::ToQString(path), "Workbooks (*.xlsx)");
    if (chosen.isEmpty()) return;
    path = qt::FromQString(chosen);
  }
  ExportToFile(path);
}

void DesktopWindow::ExportToFile(const std::string& path) {
  const host::RegionalSettings regional = qt::RegionalSettingsForLocale({});
  // A separate spreadsheet set saves the workbook to path, not to the window's own spreadsheet_,
  // so success is judged by LastErrors rather than Opened.
  engine::InProcessSpreadsheets spreadsheets(
      {.regional = regional, .measure = qt::CellTextMeasure()}, xlsx::SaveOnShow(path));
  sheet::ExcelPosting posting(spreadsheets.Factory(), messages_, regional);
  Busy("Exporting to " + qt::ToQString(path) + "\u2026", [&] {
    WithProgress([&](host::FlexGrid& grid) {
      posting.setArgFG(&grid);
      posting.FlexGridToExcel("Sales by region", "December 2026");
    });
  });
  if (!posting.LastErrors().empty()) {
    statusBar()->showMessage("The export did not finish: " +
                             qt::ToQString(posting.LastErrors().front().description));
    return;
  }
  statusBar()->showMessage("Workbook " + qt::ToQString(path));
  OpenFile(path);
}

void DesktopWindow::SaveCsvAs() {
  if (!scripted_) {
    const QString folder =
        QFileDialog::getExistingDirectory(this, "Folder for FlexGrid.Csv", qt::ToQString(output_));
    if (folder.isEmpty()) return;
    // The chosen folder replaces output_ for every later job, including PDF reports and exports.
    output_ = qt::FromQString(folder);
  }
  SaveAsCsv();
}

void DesktopWindow::PrintWithDialog() {
  if (scripted_) {
    // In a scripted run the printer chosen in the combo box is used instead of the dialog.
    Print();
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle("Print the sales report");
  if (dialog.exec() != QDialog::Accepted) return;
  // Lends the chosen QPrinter to the report under the dialog's printer name.
  qt::LentPrinters printers(printer, qt::FromQString(printer.printerName()));
  ReportPrinted(PrintOn(printers, qt::FromQString(printer.printerName())), printer.printerName());
}

void DesktopWindow::PrintPreview() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog preview(&printer, this);
  preview.setWindowTitle("Print preview \u2014 sales report");
  std::string result;
  // The preview calls this each time it redraws. result is captured by reference, which holds
  // because preview is a local that outlives every call.
  connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* shown) {
    qt::LentPrinters printers(*shown, "preview");
    result = PrintOn(printers, "preview");
  });
  if (!scripted_) {
    preview.resize(size());
    preview.exec();
    if (!result.empty()) statusBar()->showMessage(qt::ToQString(result));
    return;
  }
  // Nobody to close the dialog: the preview is drawn, its pages counted.
  auto* pages = preview.findChild<QPrintPreviewWidget*>();
  // Drawing the preview runs the handler, so result and the page count are ready when the status
  // is set.
  pages->updatePreview();
  statusBar()->showMessage(result.empty()
                               ? QString("Print preview: %1 pages").arg(pages->pageCount())
                               : qt::ToQString(result));
}

// The version shown comes from GRIDKIT_VERSION_STRING.
void DesktopWindow::About() {
  QMessageBox::about(
      this, "About gridkit desktop",
      QString("<h3>gridkit desktop %1</h3>"
              "<p>A small Qt application built on gridkit: its grid exported to a workbook "
              "and a CSV file, printed as a report, an entry form of the kit's controls, and "
              "a customer picked from a database.</p>"
              "<p>gridkit is free software under the MIT licence.</p>")
          .arg(GRIDKIT_VERSION_STRING));
}

}  // namespace gridkit::desktop
