// SPDX-License-Identifier: MIT
#include "postgres_server_text.h"

#include <libpq-fe.h>

#include <QDate>
#include <QDateTime>
#include <QSqlResult>
#include <cstring>

namespace gridkit::qt {

namespace {

// A non-null QTime always qualifies. A QDate or QDateTime qualifies only when Qt could not make it
// valid.
bool KeptAsServerText(const QVariant& value) {
  if (value.isNull()) return false;
  switch (value.typeId()) {
    case QMetaType::QTime:
      return true;
    case QMetaType::QDate:
      return !value.toDate().isValid();
    case QMetaType::QDateTime:
      return !value.toDateTime().isValid();
    default:
      return false;
  }
}

}  // namespace

std::optional<QString> PostgresServerText(const QSqlQuery& query, int column,
                                          const QVariant& value) {
  // A null value, any other type or a query without a result gives nothing.
  if (!KeptAsServerText(value) || query.result() == nullptr) return std::nullopt;
  const QVariant handle = query.result()->handle();
  // Only libpq results qualify; any other driver's handle gives nothing.
  if (!handle.isValid() || std::strcmp(handle.typeName(), "pg_result*") != 0) return std::nullopt;
  const PGresult* result = *static_cast<const PGresult* const*>(handle.constData());
  if (result == nullptr) return std::nullopt;
  // A forward-only query reads its rows one result at a time; otherwise the
  // result holds them all.
  const int row = PQntuples(result) == 1 ? 0 : query.at();
  // Gives nothing for an out-of-range row or column, and for a value the server sent as SQL NULL.
  if (row < 0 || row >= PQntuples(result) || column >= PQnfields(result) ||
      PQgetisnull(result, row, column)) {
    return std::nullopt;
  }
  // The server's bytes are decoded as UTF-8.
  return QString::fromUtf8(PQgetvalue(result, row, column));
}

}  // namespace gridkit::qt
