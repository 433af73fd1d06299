// SPDX-License-Identifier: MIT
#pragma once
// Opening an SQLite file through Qt SQL for reading only. Internal to the
// adapter.

#include <QSqlDatabase>
#include <string>

namespace gridkit::qt {

// Opens db (a QSQLITE connection) on the file, read-only, with every
// statement that could write refused. Raises host::Error for a missing file
// or one that cannot be opened.
void OpenSqliteReadOnly(QSqlDatabase& db, const std::string& path);

// Raises host::Error unless sql is one statement (a closing semicolon, blanks
// and comments may follow it). A text the database cannot parse passes, for
// the query to report its own error.
void RequireOneSqliteStatement(QSqlDatabase& db, const std::string& sql);

}  // namespace gridkit::qt
