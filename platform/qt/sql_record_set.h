// SPDX-License-Identifier: MIT
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>
#include <string>
#include <vector>

#include "gridkit/host/recordset/record_set.h"
#include "gridkit/platform_qt_export.h"

namespace gridkit::qt {

/// A record set over a Qt SQL query, read as a static cursor: every record
/// is read when the record set is made, so RecordCount is known and the
/// connection is free again at once. Field types and declared sizes follow
/// the column's declared type (see sql_field_types.h) for SQLite and
/// PostgreSQL, and the values' own types for other drivers.
class GRIDKIT_PLATFORM_QT_EXPORT SqlRecordSet : public host::RecordSet {
 public:
  /// Runs sql on the host's open connection. Raises host::Error, with the
  /// database's own message, when the query fails.
  SqlRecordSet(const QSqlDatabase& db, const std::string& sql);
  /// The records of a query the host has run, from its first (a forward-only
  /// query must not have been read yet). Raises host::Error for a query that
  /// has not run, or a forward-only one already read.
  explicit SqlRecordSet(QSqlQuery& query);
  /// An SQLite file, opened read-only for the query (a missing file is an
  /// error, not a new database).
  static std::unique_ptr<SqlRecordSet> FromSqlite(const std::string& path, const std::string& sql);
  /// A PostgreSQL server by a libpq connection string ("host=... port=...
  /// dbname=... user=...").
  static std::unique_ptr<SqlRecordSet> FromPostgres(const std::string& conninfo,
                                                    const std::string& sql);
  SqlRecordSet(const SqlRecordSet&) = delete;
  SqlRecordSet& operator=(const SqlRecordSet&) = delete;
  ~SqlRecordSet() override;

  /// A cursor that cannot count reports RecordCount -1.
  void setCountUnknown(bool unknown) { countUnknown_ = unknown; }

  const host::Fields& Fields() const override;
  int32_t RecordCount() const override;
  void MoveFirst() override { position_ = 0; }
  bool IsEOF() const override { return position_ >= records_; }
  void MoveNext() override;

 private:
  class SqlFields;
  SqlRecordSet() = default;
  void Read(const QSqlDatabase& db, const std::string& sql);
  void ReadRecords(QSqlQuery& query);

  std::unique_ptr<SqlFields> fields_;
  /// Record by record, in chunks that are never moved as the set grows.
  static constexpr size_t kChunk = 4096;
  host::Variant& At(size_t index) { return values_[index / kChunk][index % kChunk]; }
  const host::Variant& At(size_t index) const { return values_[index / kChunk][index % kChunk]; }
  void Append(host::Variant value);
  std::vector<std::vector<host::Variant>> values_;
  size_t records_ = 0;
  size_t position_ = 0;
  bool countUnknown_ = false;
};

}  // namespace gridkit::qt
