// SPDX-License-Identifier: MIT
#pragma once
// gridkit-desktop's main window: the grid in a QTableWidget lent to the
// exporter, the CSV writer, the sheet fill and the report printer, an amount
// field (Feskadel) with its value beside it, an entry form (Number, mcontrol,
// Gorlunde, GenNumber), the database's customers as a data-bound grid and its
// sales as a list view, each exported by a button of its page, the buttons
// that run the components with a Mirvalo showing their progress, and a
// customer picked from the database's customers through the lookup. A menu
// bar and a toolbar run the same jobs through Qt's own dialogs: a file
// dialog for each output, QPrintDialog and QPrintPreviewDialog showing the
// kit's report. While a job runs the window says so, takes no clicks, and
// repaints as the progress bar moves.

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>
#include <memory>
#include <string>

#include "entry_page.h"
#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/entry/feskadel/feskadel.h"
#include "gridkit/host/message/message_box.h"
#include "gridkit/host/printer/printer.h"
#include "gridkit/platform/qtwidgets/control_widget.h"
#include "gridkit/platform/qtwidgets/desktop_spreadsheet.h"
#include "gridkit/platform/qtwidgets/qt_window_toolkit.h"
#include "gridkit/platform/qtwidgets/table_widget_flex_grid.h"
#include "gridkit/platform/qtwidgets/widget_host_form.h"
#include "gridkit/progress/mirvalo.h"
#include "item_pages.h"

namespace gridkit::desktop {

class DesktopWindow : public QMainWindow {
 public:
  // messages: where the components' boxes go; output: the folder of the
  // files made; open: hand them to the desktop's applications; customers:
  // the SQLite database whose customers table the lookup lists.
  DesktopWindow(const engine::MemoryFlexGrid& grid, const std::string& source,
                host::MessageBox& messages, std::string output, bool open, std::string customers);
  ~DesktopWindow() override;

  void ExportToSpreadsheet();
  void ExportDataGrid();
  void ExportListView();
  // FlexGrid.Csv in the output folder, opened as a workbook.
  void SaveAsCsv();
  // Every cell of the grid into Sheet1 of a new workbook.
  void FillSheet();
  void Print();
  // The lookup over the customers; the answer goes to the status bar.
  void PickCustomer();

  // The menu's jobs, each asking through Qt's dialog first; in a scripted
  // run (nobody to answer a dialog) they take the output folder and the
  // printer chosen beside the Print button instead.
  void OpenDatabase();
  void ExportAs();
  void SaveCsvAs();
  void PrintWithDialog();
  // Shows the report in a QPrintPreviewDialog; a scripted run reports the
  // preview's page count in the status bar instead of waiting for a person.
  void PrintPreview();
  void About();
  void setScripted(bool scripted) { scripted_ = scripted; }
  // Called once, from inside the next job, when the window has shown that
  // it is busy (a scripted run reports what the window showed).
  void setBusyProbe(std::function<void()> probe) { busyProbe_ = std::move(probe); }
  // The buttons and menu actions that start a job, and whether each is
  // enabled now.
  std::vector<std::pair<QString, bool>> JobControls() const;
  // A menu or toolbar action by its text (without "&" and "…"); null for none.
  QAction* Action(const QString& text) const;
  // The lookup's toolkit: a scripted run gives it the person's keys.
  qtwidgets::QtWindowToolkit& LookupToolkit() { return lookupToolkit_; }

  QComboBox& Printers() { return *printers_; }
  qtwidgets::ControlWidget<entry::Feskadel>& Amount() { return *amount_; }
  // A field of the window by name: "Amount" on the grid's page, "Quantity",
  // "Code", "Price", "Discount" and "Weight" on the entry form, whose page
  // it brings to the front, and the "Progress" bar; null for none.
  qtwidgets::ControlHostWidget* Field(const std::string& name);
  // What the field holds, for the status bar.
  std::string FieldReport(const std::string& name) const;
  void ShowStatus(const std::string& text);
  QString Status() const;
  // The bar the exporter and the report printer move as they read the rows.
  qtwidgets::ControlWidget<progress::Mirvalo>& Progress() { return *progress_; }

 private:
  QWidget* GridPage(const engine::MemoryFlexGrid& grid);
  QWidget* ButtonRow(QWidget* parent);
  // The status bar names the workbook opened since before, or says the job
  // did not finish.
  void ReportWorkbook(size_t before);
  void ShowAmountValue();
  // Runs a component on the grid, with the bar following the rows it reads.
  void WithProgress(const std::function<void(host::FlexGrid&)>& job);
  // Runs a job with the window busy: the status bar says what runs, the job
  // buttons and actions are disabled until it ends.
  void Busy(const QString& what, const std::function<void()>& job);
  void SetJobControlsEnabled(bool enabled);
  void CreateMenus();
  void ExportToFile(const std::string& path);
  // The window's report on printers (the report's reason, "" when printed).
  std::string PrintOn(host::Printers& printers, const std::string& printer);
  void ReportPrinted(const std::string& result, const QString& where);
  void OpenFile(const std::string& path);

  host::MessageBox& messages_;
  std::string output_;
  bool open_;
  QTableWidget* table_ = nullptr;
  std::unique_ptr<qtwidgets::TableWidgetFlexGrid> grid_;
  QComboBox* printers_ = nullptr;
  qtwidgets::ControlWidget<progress::Mirvalo>* progress_ = nullptr;
  qtwidgets::ControlWidget<entry::Feskadel>* amount_ = nullptr;
  QTabWidget* pages_ = nullptr;
  EntryPage* entryPage_ = nullptr;
  QLabel* amountValue_ = nullptr;
  qtwidgets::DesktopSpreadsheet spreadsheet_;
  std::unique_ptr<qtwidgets::WidgetHostForm> hostForm_;
  std::unique_ptr<ItemPages> itemPages_;
  QWidget* dataGridPage_ = nullptr;
  QWidget* listViewPage_ = nullptr;
  std::string customers_;
  qtwidgets::QtWindowToolkit lookupToolkit_;
  std::vector<QAction*> jobActions_;
  bool scripted_ = false;
  std::function<void()> busyProbe_;
};

}  // namespace gridkit::desktop
