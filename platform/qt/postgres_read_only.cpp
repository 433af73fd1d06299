// SPDX-License-Identifier: MIT
#include "postgres_read_only.h"

#include <libpq-fe.h>

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cstring>
#include <memory>

#include "gridkit/host/error.h"

namespace gridkit::qt {

namespace {

host::Error QueryFailed(const std::string& why) {
  return host::Error(host::err::kApplicationDefined, "Query failed: " + why);
}

// Qt's driver sends a query's text as a simple query, which runs every
// statement in it; the server's parse of the extended protocol takes exactly
// one, so the text is parsed that way first (as the unnamed statement, which
// runs nothing).
void RequireOneStatement(const QSqlDatabase& db, const std::string& sql) {
  const QVariant handle = db.driver()->handle();
  // PGconn is a typedef of struct pg_conn, the name Qt registers.
  if (!handle.isValid() || std::strcmp(handle.typeName(), "pg_conn*") != 0) {
    throw host::Error(host::err::kCannotCreateObject,
                      "The Qt PostgreSQL driver gives no connection to check the query with");
  }
  PGconn* connection = *static_cast<PGconn* const*>(handle.constData());
  const std::unique_ptr<PGresult, decltype(&PQclear)> parsed(
      PQprepare(connection, "", sql.c_str(), 0, nullptr), &PQclear);
  if (PQresultStatus(parsed.get()) != PGRES_COMMAND_OK) {
    std::string message = PQresultErrorMessage(parsed.get());
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
      message.pop_back();
    throw QueryFailed(message.empty() ? "the server did not parse the query" : message);
  }
}

void Run(QSqlDatabase& db, const char* statement) {
  QSqlQuery query(db);
  if (!query.exec(statement)) throw QueryFailed(query.lastError().text().toStdString());
}

}  // namespace

void ReadPostgresReadOnly(QSqlDatabase& db, const std::string& sql,
                          const std::function<void()>& read) {
  RequireOneStatement(db, sql);
  Run(db, "BEGIN READ ONLY");
  // The transaction is abandoned whatever happens: nothing in it is kept.
  struct Rollback {
    QSqlDatabase& db;
    ~Rollback() { QSqlQuery(db).exec("ROLLBACK"); }
  } rollback{db};
  QSqlQuery mode(db);
  if (!mode.exec("SHOW transaction_read_only") || !mode.next() ||
      mode.value(0).toString() != "on") {
    throw QueryFailed("the server did not make the transaction read-only");
  }
  read();
}

}  // namespace gridkit::qt
