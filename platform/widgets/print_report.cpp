// SPDX-License-Identifier: MIT
#include "gridkit/widgets/print_report.h"

#include <QHeaderView>
#include <QPrinter>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>

#include "gridkit/brisolet/caldrino.h"
#include "gridkit/host/error.h"
#include "gridkit/platform/qt/lent_printers.h"
#include "gridkit/platform/qt/qt_printers.h"
#include "gridkit/platform/qt/regional_settings_qt.h"
#include "gridkit/platform/qt/system_clock.h"
#include "gridkit/platform/qtwidgets/item_view_flex_grid.h"
#include "gridkit/platform/qtwidgets/table_widget_flex_grid.h"
#include "gridkit/platform/qtwidgets/tree_widget_list_view.h"
#include "gridkit/platform/qtwidgets/widget_host_form.h"
#include "job_messages.h"

namespace gridkit {

namespace {

// The report's own name for the printer a host lends.
constexpr const char* kLentPrinterName = "gridkit lent printer";

// Caldrino answers an empty reason when it printed, which gives a default Result: ok, with no
// errors. Any other text becomes one failure with number 0 at step "printing".
Result ReportResult(const std::string& reason) {
  if (reason.empty()) return {};
  return widgets::Failed(0, reason, "printing");
}

// Lends the view as the grid kind it is and prints it on printers.
Result PrintView(QAbstractItemView* view, host::Printers& printers, const std::string& printer,
                 const print::ReportOptions& options) {
  // A null view fails before any printer, clock or form is made.
  if (view == nullptr) return widgets::NoView();
  // Each message box answers with its first button, so nothing waits on a person.
  widgets::UnwatchedMessages messages;
  const qt::SystemClock clock;
  print::Caldrino caldrino(printers, messages, clock, qt::RegionalSettingsForLocale({}));
  // Column widths are read against "W" in the view's own font.
  qtwidgets::WidgetHostForm form(view);
  // The form, list and grid are locals handed to caldrino as pointers, so they are only valid for
  // the print call below.
  caldrino.setActFrm(&form);
  // A QTreeWidget is printed as a list view. It is not a QTableView, so the test order does not
  // change which branch it takes.
  if (auto* tree = qobject_cast<QTreeWidget*>(view)) {
    qtwidgets::TreeWidgetListView list(tree);
    caldrino.setListV(&list);
    return ReportResult(caldrino.PrintFromListView(printer, options));
  }
  // Any view that is neither kind, such as a QListView, fails with the type-mismatch text. Because
  // that text goes through ReportResult, it reports number 0.
  auto* table = qobject_cast<QTableView*>(view);
  if (table == nullptr) {
    return ReportResult(host::StandardErrorText(host::err::kTypeMismatch));
  }
  std::unique_ptr<qtwidgets::ItemViewFlexGrid> grid;
  // A QTableWidget gets the table-widget grid; any other QTableView gets the generic grid over its
  // model.
  if (auto* widget = qobject_cast<QTableWidget*>(table)) {
    grid = std::make_unique<qtwidgets::TableWidgetFlexGrid>(widget);
  } else {
    grid = std::make_unique<qtwidgets::ItemViewFlexGrid>(table);
  }
  // The grid has a header row only while the horizontal header is shown.
  grid->setHeaderRow(!table->horizontalHeader()->isHidden());
  caldrino.setFgrid(grid.get());
  return ReportResult(caldrino.PrintFromFlexGrid(printer, options));
}

}  // namespace

// A non-empty pdfPath sends the output to that file. Resolve maps the given name to a printer. A
// host::Error thrown while making, resolving or printing becomes one failure at step "printing".
Result printReport(QAbstractItemView* view, const QString& printer,
                   const print::ReportOptions& options, const QString& pdfPath) {
  try {
    qt::QtPrinters printers;
    if (!pdfPath.isEmpty()) printers.SetPdfOutput(pdfPath.toStdString());
    return PrintView(view, printers, printers.Resolve(printer.toStdString()), options);
  } catch (const host::Error& error) {
    return widgets::Failed(error.Number(), error.Description(), "printing");
  }
}

Result printReport(QAbstractItemView* view, QPrinter& printer,
                   const print::ReportOptions& options) {
  try {
    // The host's QPrinter is lent under kLentPrinterName, and the same name is passed to PrintView
    // so the report finds it.
    qt::LentPrinters printers(printer, kLentPrinterName);
    return PrintView(view, printers, kLentPrinterName, options);
  } catch (const host::Error& error) {
    return widgets::Failed(error.Number(), error.Description(), "printing");
  }
}

}  // namespace gridkit
