// SPDX-License-Identifier: MIT
#include "gridkit/platform/qt/sqlite_query.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "gridkit/host/error.h"
#include "gridkit/host/text/number_text.h"
#include "own_connection.h"
#include "sqlite_read_only.h"

namespace gridkit::qt {

namespace {

// NULL gives an empty text and a double goes through host::PlainNumberText; every other value
// takes Qt's own string form.
std::string ValueText(const QVariant& value) {
  if (value.isNull()) return {};
  if (value.typeId() == QMetaType::Double) return host::PlainNumberText(value.toDouble());
  return value.toString().toStdString();
}

QueryTable Run(QSqlDatabase& db, const std::string& databasePath, const std::string& sql,
               size_t mostRows) {
  // The file must be open, with only reading allowed, before the statement check, because that
  // check prepares the text on this same connection.
  OpenSqliteReadOnly(db, databasePath);
  RequireOneSqliteStatement(db, sql);
  QueryTable table;
  {
    // The query lives in this block so that it is destroyed before Run returns.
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
      // The check runs before a row is added, so exactly mostRows rows pass and one more raises;
      // with mostRows 0 the first row raises.
      if (table.rows.size() == mostRows) {
        throw host::Error(host::err::kApplicationDefined,
                          "the query gives more than " + std::to_string(mostRows) + " rows");
      }
      std::vector<std::string> row;
      row.reserve(table.fieldNames.size());
      // Each row gets one text per field of the record taken before the first row.
      for (int i = 0; i < record.count(); ++i)
        row.push_back(ValueText(query.value(i)));
      table.rows.push_back(std::move(row));
    }
  }
  return table;
}

}  // namespace

QueryTable RunSqliteQuery(const std::string& databasePath, const std::string& sql,
                          size_t mostRows) {
  QueryTable table;
  // Run works on the QSQLITE connection that WithOwnConnection hands it, and the table comes out
  // through the reference capture.
  WithOwnConnection("QSQLITE",
                    [&](QSqlDatabase& db) { table = Run(db, databasePath, sql, mostRows); });
  return table;
}

}  // namespace gridkit::qt
