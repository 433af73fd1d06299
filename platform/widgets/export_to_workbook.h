// SPDX-License-Identifier: MIT
#pragma once
// Exports a Qt view or model to an .xlsx file with nobody watching: the
// workbook export of ExcelPosting, its failures returned rather than shown.
//
//   gridkit::Result result = gridkit::exportToWorkbook(&table, "sales.xlsx", "Sales");
//   if (!result) for (const gridkit::JobError& e : result.errors) log(e.description);

#include <QString>

#include "gridkit/widgets/job_result.h"
#include "gridkit/widgets_export.h"

class QAbstractItemModel;
class QAbstractItemView;

namespace gridkit {

/// Exports a view as the grid kind it is: a QTableWidget as a flexible grid
/// (its horizontal header, when shown, as the bold header row), a
/// QTreeWidget as a list view, any other QTableView as a data grid walked
/// through its visible rows. Texts arrive typed (numbers, dates) under the
/// user's regional settings, in the view's fonts and colours. The file is
/// written whole or not at all; no message box is shown.
GRIDKIT_WIDGETS_EXPORT Result exportToWorkbook(QAbstractItemView* view, const QString& path,
                                               const QString& head1 = {},
                                               const QString& head2 = {});

/// Exports a table model (a QSqlQueryModel, a QStandardItemModel …) as a
/// flexible grid whose header row is the model's horizontal header.
GRIDKIT_WIDGETS_EXPORT Result exportToWorkbook(QAbstractItemModel* model, const QString& path,
                                               const QString& head1 = {},
                                               const QString& head2 = {});

}  // namespace gridkit
