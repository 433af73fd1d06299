#include "sqlite_read_only.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>
#include <cstring>

#include <sqlite3.h>

#include "gridkit/host/error.h"

namespace gridkit::platform {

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

void AllowReadingOnly(QSqlDatabase& db) {
  const QVariant handle = db.driver()->handle();
  if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0) {
    throw host::Error(host::err::kCannotCreateObject,
                      "The Qt SQLite driver gives no SQLite handle to make the query read-only");
  }
  sqlite3* sqlite = *static_cast<sqlite3* const*>(handle.constData());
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

}  // namespace gridkit::platform
