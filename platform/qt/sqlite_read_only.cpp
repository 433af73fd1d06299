// SPDX-License-Identifier: MIT
#include "sqlite_read_only.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>
#include <cstring>

#include <sqlite3.h>

#include "gridkit/host/error.h"

namespace gridkit::qt {

namespace {

// Reading only: a query may select, read tables, call functions and recurse;
// everything else is refused before it runs, so that no statement writes
// anywhere (VACUUM INTO and ATTACH would create files even on a read-only
// connection).
int ReadOnlyAuthorizer(void*, int action, const char*, const char*, const char*, const char*) {
  switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
      return SQLITE_OK;
    default:
      return SQLITE_DENY;
  }
}

sqlite3* Handle(QSqlDatabase& db) {
  const QVariant handle = db.driver()->handle();
  if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0) {
    throw host::Error(host::err::kCannotCreateObject,
                      "The Qt SQLite driver gives no SQLite handle to make the query read-only");
  }
  return *static_cast<sqlite3* const*>(handle.constData());
}

void AllowReadingOnly(QSqlDatabase& db) {
  sqlite3* sqlite = Handle(db);
  if (sqlite == nullptr ||
      sqlite3_set_authorizer(sqlite, ReadOnlyAuthorizer, nullptr) != SQLITE_OK) {
    throw host::Error(host::err::kCannotCreateObject, "Cannot make the query read-only");
  }
}

}  // namespace

void OpenSqliteReadOnly(QSqlDatabase& db, const std::string& path) {
  // SQLite would create a missing database; a missing file is an error here.
  if (!QFileInfo::exists(QString::fromStdString(path))) {
    throw host::Error(host::err::kFileNotFound, "File not found: " + path);
  }
  db.setDatabaseName(QString::fromStdString(path));
  db.setConnectOptions("QSQLITE_OPEN_READONLY");
  if (!db.open()) {
    throw host::Error(host::err::kPathFileAccess,
                      "Cannot open " + path + ": " + db.lastError().text().toStdString());
  }
  AllowReadingOnly(db);
}

void RequireOneSqliteStatement(QSqlDatabase& db, const std::string& sql) {
  sqlite3* sqlite = Handle(db);
  const char* end = sql.data() + sql.size();
  const char* tail = nullptr;
  sqlite3_stmt* statement = nullptr;
  const int first =
      sqlite3_prepare_v2(sqlite, sql.data(), static_cast<int>(sql.size()), &statement, &tail);
  sqlite3_finalize(statement);
  if (first != SQLITE_OK || tail == nullptr) return;
  // What follows the first statement must prepare to nothing.
  statement = nullptr;
  const int second =
      sqlite3_prepare_v2(sqlite, tail, static_cast<int>(end - tail), &statement, nullptr);
  const bool more = second != SQLITE_OK || statement != nullptr;
  sqlite3_finalize(statement);
  if (more) {
    throw host::Error(host::err::kApplicationDefined,
                      "Query failed: the query must be one statement");
  }
}

}  // namespace gridkit::qt
