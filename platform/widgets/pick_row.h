// SPDX-License-Identifier: MIT
#pragma once
// The lookup's Qt face: a modal pick-list over the records of a query the
// host has run, with type-ahead search; the picked row's answer as a
// QString.
//
//   QSqlQuery query("SELECT code, name FROM customers ORDER BY code");
//   if (std::optional<QString> code = gridkit::widgets::pickRow(query, {.frmcap = "Customers"}))
//     use(*code);
//
// It runs lookup::Class1::genviewfill on the Qt window toolkit (the
// process's lookup dialog, made on first use and kept). Where genviewfill
// answers "0" (the person cancelled, or the list was empty) pickRow gives
// no value; a row whose answer is itself "0" cannot be told from a cancel.
// Errors of the query and of the options (a column beyond the query's)
// reach the caller as gridkit::host::Error.

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QString>
#include <QWidget>
#include <optional>

#include "gridkit/lookup/genviewfill_options.h"
#include "gridkit/widgets_export.h"

namespace gridkit::widgets {

/// From the query's first record; a forward-only query must not have been
/// read yet. parent: the window the lookup's message boxes stand over.
GRIDKIT_WIDGETS_EXPORT std::optional<QString> pickRow(
    QSqlQuery& query, const lookup::GenViewFillOptions& options = {}, QWidget* parent = nullptr);
GRIDKIT_WIDGETS_EXPORT std::optional<QString> pickRow(
    const QSqlQueryModel& model, const lookup::GenViewFillOptions& options = {},
    QWidget* parent = nullptr);

}  // namespace gridkit::widgets
