// SPDX-License-Identifier: MIT
#pragma once
// Prints a Qt view as the kit's paginated report with nobody watching: the
// report printer Caldrino, its outcome returned rather than shown. A report
// wider than the paper goes landscape without asking.
//
//   gridkit::print::ReportOptions options;
//   options.PageHead1 = "Sales by region";
//   gridkit::Result result = gridkit::printReport(&table, "gridkit PDF", options, "sales.pdf");

#include <QString>

#include "gridkit/print/report_options.h"
#include "gridkit/widgets/job_result.h"
#include "gridkit/widgets_export.h"

class QAbstractItemView;
class QPrinter;

namespace gridkit {

/// Prints a view on the printer of this name (a CUPS queue, or "gridkit PDF"
/// with pdfPath the file to write): a QTableWidget or any QTableView as a
/// flexible grid (the horizontal header, when shown, as the header row), a
/// QTreeWidget as a list view. Column widths are read in the view's font.
GRIDKIT_WIDGETS_EXPORT Result printReport(QAbstractItemView* view, const QString& printer,
                                          const print::ReportOptions& options = {},
                                          const QString& pdfPath = {});

/// Draws the report on a printer the host holds: the one a QPrintDialog
/// set up, or the one a QPrintPreviewDialog's paintRequested hands over.
GRIDKIT_WIDGETS_EXPORT Result printReport(QAbstractItemView* view, QPrinter& printer,
                                          const print::ReportOptions& options = {});

}  // namespace gridkit
