#include "gridkit/platform/qt/sqlite_query.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <cstring>

#include <sqlite3.h>

#include "gridkit/host/error.h"
#include "gridkit/host/text/number_text.h"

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

std::string ValueText(const QVariant& value) {
  if (value.isNull()) return {};
  if (value.typeId() == QMetaType::Double) return host::PlainNumberText(value.toDouble());
  return value.toString().toStdString();
}

QueryTable Run(QSqlDatabase& db, const std::string& databasePath, const std::string& sql,
               size_t mostRows) {
  db.setDatabaseName(QString::fromStdString(databasePath));
  db.setConnectOptions("QSQLITE_OPEN_READONLY");
  if (!db.open()) {
    throw host::Error(host::err::kPathFileAccess,
                      "Cannot open " + databasePath + ": " + db.lastError().text().toStdString());
  }
  AllowReadingOnly(db);
  QueryTable table;
  {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QString::fromStdString(sql))) {
      throw host::Error(host::err::kApplicationDefined,
                        "Query failed: " + query.lastError().text().toStdString());
    }
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
      table.fieldNames.push_back(record.fieldName(i).toStdString());
    }
    while (query.next()) {
      if (table.rows.size() == mostRows) {
        throw host::Error(host::err::kApplicationDefined,
                          "the query gives more than " + std::to_string(mostRows) + " rows");
      }
      std::vector<std::string> row;
      row.reserve(table.fieldNames.size());
      for (int i = 0; i < record.count(); ++i)
        row.push_back(ValueText(query.value(i)));
      table.rows.push_back(std::move(row));
    }
  }
  db.close();
  return table;
}

}  // namespace

QueryTable RunSqliteQuery(const std::string& databasePath, const std::string& sql,
                          size_t mostRows) {
  // SQLite would create a missing database; a missing file is an error here.
  if (!QFileInfo::exists(QString::fromStdString(databasePath))) {
    throw host::Error(host::err::kFileNotFound, "File not found: " + databasePath);
  }
  QueryTable table;
  // A connection name of its own for this call, unique while it runs.
  const QString name =
      QStringLiteral("gridkit-query-%1").arg(reinterpret_cast<quintptr>(&table), 0, 16);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    if (!db.isValid()) {
      throw host::Error(host::err::kCannotCreateObject, "The Qt SQLite driver is not available");
    }
    try {
      table = Run(db, databasePath, sql, mostRows);
    } catch (...) {
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(name);
      throw;
    }
  }
  QSqlDatabase::removeDatabase(name);
  return table;
}

}  // namespace gridkit::platform
