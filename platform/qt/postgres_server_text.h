// SPDX-License-Identifier: MIT
#pragma once
// The text a PostgreSQL server sent for a value, where Qt's driver turns it
// into something else: a time of day becomes a QTime written back with
// milliseconds ("13:45:00.000"), and 'infinity' or a date before the common
// era an invalid date that reads as nothing. Internal to the adapter.

#include <QSqlQuery>
#include <QVariant>
#include <optional>

namespace gridkit::qt {

// The server's own text of the current record's column when Qt's value for
// it is a time of day or a date it could not read; nothing otherwise (a
// Null, every other value, a query that is not PostgreSQL's).
std::optional<QString> PostgresServerText(const QSqlQuery& query, int column,
                                          const QVariant& value);

}  // namespace gridkit::qt
