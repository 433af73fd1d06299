// SPDX-License-Identifier: MIT
#include "gridkit/platform/qt/sql_record_set.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QVariant>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include <sqlite3.h>

#include "gridkit/host/error.h"
#include "gridkit/host/regional/date_serial.h"
#include "gridkit/host/text/number_text.h"
#include "gridkit/host/text/utf8.h"
#include "gridkit/platform/qt/qt_text.h"
#include "gridkit/platform/qt/sql_field_types.h"
#include "own_connection.h"
#include "postgres_read_only.h"
#include "postgres_server_text.h"
#include "sqlite_read_only.h"

namespace gridkit::qt {

namespace ado = host::ado;

namespace {

// The error number and text raised by Value and MoveNext when the set is at EOF.
constexpr int32_t kNoCurrentRecord = 3021;
const char* const kNoCurrentRecordText =
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation "
    "requires a current record.";

// A column's name and type, built in ReadRecords and then moved into its SqlField.
struct FieldInfo {
  std::string name;
  qt::SqlFieldType type;
};

// The declared types of a SQLite statement's columns.
std::vector<std::string> SqliteDeclaredTypes(const QSqlQuery& query, int count) {
  // Returns count empty strings unless the driver's handle is a sqlite3_stmt*. The type-name check
  // guards the cast of constData, and an empty string types the column by its values.
  std::vector<std::string> declared(static_cast<size_t>(count));
  const QVariant handle = query.result() ? query.result()->handle() : QVariant();
  if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3_stmt*") != 0) return declared;
  sqlite3_stmt* statement = *static_cast<sqlite3_stmt* const*>(handle.constData());
  if (!statement) return declared;
  for (int i = 0; i < count; ++i) {
    // sqlite3_column_decltype gives null for an expression column, which leaves that entry empty.
    if (const char* type = sqlite3_column_decltype(statement, i))
      declared[static_cast<size_t>(i)] = type;
  }
  return declared;
}

// Types by the values, for an expression or a driver that declares none.
qt::SqlFieldType TypeOfValue(const QVariant& value) {
  // Short, Int and UInt become adInteger, and 64-bit integers become adBigInt. Any type not
  // listed, QString included, becomes long text.
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
      return {ado::adInteger, 4};
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return {ado::adBigInt, 8};
    case QMetaType::Double:
    case QMetaType::Float:
      return {ado::adDouble, 8};
    case QMetaType::Bool:
      return {ado::adBoolean, 2};
    case QMetaType::QDate:
      return {ado::adDate, 8};
    case QMetaType::QDateTime:
      return {ado::adDBTimeStamp, 16};
    case QMetaType::QByteArray:
      return {ado::adLongVarBinary, host::kLongFieldSize};
    default:
      return {ado::adLongVarWChar, host::kLongFieldSize};
  }
}

// The serial of a date and time, in the date system the kit formats with;
// nothing for a date it cannot hold.
std::optional<host::Date> SerialOf(int year, int month, int day, int msecs) {
  const std::optional<double> serial = host::AnyDateSerial(year, month, day);
  // A date AnyDateSerial cannot hold gives nothing, so ValueOf keeps the value as text.
  if (!serial) return std::nullopt;
  // Before serial 0 too the time of day counts forward from the day's start,
  // as FromSerial reads it.
  return host::Date{*serial + msecs / 86400000.0};
}

// "YYYY-MM-DD", optionally followed by "T" or a space and "HH:MM[:SS[.fff]]".
std::optional<host::Date> IsoDateOf(QStringView text) {
  // Reads exactly count decimal digits starting at at. It fails when they run past the end or any
  // of them is not a digit.
  const auto digits = [&](qsizetype at, qsizetype count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
      const char16_t c = text[i].unicode();
      if (c < u'0' || c > u'9') return false;
      value = value * 10 + (c - u'0');
    }
    return true;
  };
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, milli = 0;
  // The first ten characters must be exactly YYYY-MM-DD. Month and day ranges are not checked
  // here; AnyDateSerial decides whether the date exists.
  if (text.size() < 10 || !digits(0, 4, year) || text[4] != u'-' || !digits(5, 2, month) ||
      text[7] != u'-' || !digits(8, 2, day))
    return std::nullopt;
  if (text.size() > 10) {
    // Any text after the date needs 'T' or a space and then HH:MM in the next five characters.
    if ((text[10] != u'T' && text[10] != u' ') || text.size() < 16 || !digits(11, 2, hour) ||
        text[13] != u':' || !digits(14, 2, minute))
      return std::nullopt;
    qsizetype at = 16;
    // Seconds are optional, but any text after HH:MM must begin with ':SS'.
    if (at < text.size()) {
      if (text[at] != u':' || !digits(at + 1, 2, second)) return std::nullopt;
      at += 3;
      // The fraction's digits are all consumed, but only a fraction of at least three digits sets
      // milliseconds, from its first three: ".1234" gives 123.
      if (at < text.size() && text[at] == u'.') {
        qsizetype end = at + 1;
        while (end < text.size() && text[end] >= u'0' && text[end] <= u'9')
          ++end;
        int fraction = 0;
        if (end - at - 1 >= 3 && digits(at + 1, 3, fraction)) milli = fraction;
        at = end;
      }
      // Trailing text such as a zone suffix makes the whole text not a date.
      if (at != text.size()) return std::nullopt;
    }
    // Out-of-range times are rejected, including second 60.
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  }
  // 13:45:30.250 gives ((13*60+45)*60+30)*1000+250 = 49530250 ms, which SerialOf turns into
  // 0.573... of a day.
  return SerialOf(year, month, day, ((hour * 60 + minute) * 60 + second) * 1000 + milli);
}

// A date, a date and time, or a text that holds one in ISO form; nothing else.
std::optional<host::Date> DateOf(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QDate: {
      const QDate date = value.toDate();
      return SerialOf(date.year(), date.month(), date.day(), 0);
    }
    case QMetaType::QDateTime: {
      const QDateTime moment = value.toDateTime();
      // The date and time fields are taken as the QDateTime holds them, with no time-zone
      // conversion here.
      return SerialOf(moment.date().year(), moment.date().month(), moment.date().day(),
                      moment.time().msecsSinceStartOfDay());
    }
    case QMetaType::QString: {
      const QString text = value.toString();
      // Trimmed so that a padded text column still reads as a date.
      return IsoDateOf(QStringView(text).trimmed());
    }
    default:
      return std::nullopt;
  }
}

std::optional<host::Decimal> DecimalOf(const QVariant& value) {
  // Decimal::FromText raises host::Error on text it cannot read. That is caught and returned as
  // nothing, so ValueOf keeps the value as text.
  try {
    switch (value.typeId()) {
      case QMetaType::Double:
      case QMetaType::Float:
        // Doubles go through PlainNumberText, and integers through their own decimal text.
        return host::Decimal::FromText(host::PlainNumberText(value.toDouble()));
      case QMetaType::Int:
      case QMetaType::LongLong:
      case QMetaType::UInt:
      case QMetaType::ULongLong:
        return host::Decimal::FromText(value.toString().toStdString());
      default:
        return host::Decimal::FromText(value.toString().trimmed().toStdString());
    }
  } catch (const host::Error&) {
    return std::nullopt;
  }
}

host::Variant TextOf(const QVariant& value) {
  // Bytes are read as UTF-8 with invalid sequences replaced. Doubles are written with
  // PlainNumberText, as DecimalOf does.
  if (value.typeId() == QMetaType::QByteArray)
    return host::WithInvalidTextReplaced(value.toByteArray().toStdString());
  if (value.typeId() == QMetaType::Double) return host::PlainNumberText(value.toDouble());
  return FromQString(value.toString());
}

// The value as the field's type holds it; a value the type cannot hold (a
// text in a number column of SQLite) stays text.
host::Variant ValueOf(const QVariant& value, int32_t type) {
  // A null value is Null whatever the column's type.
  if (value.isNull()) return host::Null{};
  bool ok = false;
  switch (type) {
    case ado::adSmallInt:
    case ado::adInteger:
    case ado::adBigInt: {
      const qlonglong n = value.toLongLong(&ok);
      // A QString is kept as text even when it parses as a number. The narrowest type that holds
      // the value is returned: 70000 in an adSmallInt column becomes int32, and 3000000000 becomes
      // int64.
      if (!ok || value.typeId() == QMetaType::QString) break;
      if (type == ado::adSmallInt && n >= std::numeric_limits<int16_t>::min() &&
          n <= std::numeric_limits<int16_t>::max())
        return static_cast<int16_t>(n);
      if (type != ado::adBigInt && n >= std::numeric_limits<int32_t>::min() &&
          n <= std::numeric_limits<int32_t>::max())
        return static_cast<int32_t>(n);
      return static_cast<int64_t>(n);
    }
    case ado::adSingle:
    case ado::adDouble: {
      // Text in a real column stays text, as in the integer case.
      if (value.typeId() == QMetaType::QString) break;
      const double d = value.toDouble(&ok);
      if (ok) return d;
      break;
    }
    case ado::adNumeric:
      // With the HighPrecision policy set in Read, exact numerics arrive as text, and DecimalOf
      // reads that text without going through a double.
      if (auto decimal = DecimalOf(value)) return *decimal;
      break;
    case ado::adCurrency: {
      const double d = value.toDouble(&ok);
      // Non-text numbers are rounded to four decimal places: 1.23456 times 10000 rounds to 12346,
      // giving 1.2346. Text goes to DecimalOf unrounded.
      if (ok && value.typeId() != QMetaType::QString)
        return host::Decimal::FromText(host::PlainNumberText(std::round(d * 10000) / 10000));
      if (auto decimal = DecimalOf(value)) return *decimal;
      break;
    }
    case ado::adDate:
    case ado::adDBTimeStamp:
      if (auto date = DateOf(value)) return *date;
      break;
    case ado::adBoolean:
      // Unlike the integer case, text that parses as an integer is accepted here: "0" is false and
      // "1" is true.
      if (value.typeId() == QMetaType::Bool) return value.toBool();
      if (const qlonglong n = value.toLongLong(&ok); ok) return n != 0;
      break;
    default:
      break;
  }
  // Any value the column's type could not take, and any column type not handled above, ends as
  // text.
  return TextOf(value);
}

}  // namespace

// One SqlField per column. Each keeps a pointer back to the record set that owns this object, so
// the two live and die together.
class SqlRecordSet::SqlFields : public host::Fields {
 public:
  class SqlField : public host::Field {
   public:
    SqlField(const SqlRecordSet& set, FieldInfo info, int32_t index)
        : set_(&set), info_(std::move(info)), index_(index) {}
    std::string Name() const override { return info_.name; }
    int32_t DefinedSize() const override { return info_.type.definedSize; }
    int32_t Type() const override { return info_.type.type; }
    const host::Variant& Value() const override {
      if (set_->IsEOF()) throw host::Error(kNoCurrentRecord, kNoCurrentRecordText);
      // Values are stored row-major, width values per record. With 3 fields, position 2 and field
      // 1, the value is at 2*3+1 = 7.
      return set_->At(set_->position_ * set_->fields_->fields.size() + static_cast<size_t>(index_));
    }

   private:
    const SqlRecordSet* set_;
    FieldInfo info_;
    int32_t index_;
  };

  int32_t Count() const override { return static_cast<int32_t>(fields.size()); }
  const host::Field& Item(int32_t index) const override {
    // Negative indexes and indexes at or past the field count raise the subscript error.
    if (index < 0 || static_cast<size_t>(index) >= fields.size())
      throw host::Error::Standard(host::err::kSubscriptOutOfRange);
    return fields[static_cast<size_t>(index)];
  }

  std::vector<SqlField> fields;
};

SqlRecordSet::SqlRecordSet(const QSqlDatabase& db, const std::string& sql) {
  Read(db, sql);
}

SqlRecordSet::SqlRecordSet(QSqlQuery& query) {
  // Only an executed SELECT can be read; anything else raises object-not-set.
  if (!query.isActive() || !query.isSelect()) {
    throw host::Error(host::err::kObjectNotSet, "The query has not been run");
  }
  // A query that can scroll is read from its first record; a forward-only
  // one must not have been read yet.
  if (query.at() != QSql::BeforeFirstRow) {
    if (query.isForwardOnly()) {
      throw host::Error(host::err::kInvalidCall, "The forward-only query has been read already");
    }
    query.seek(QSql::BeforeFirstRow);
  }
  ReadRecords(query);
}

SqlRecordSet::~SqlRecordSet() = default;

void SqlRecordSet::Read(const QSqlDatabase& db, const std::string& sql) {
  if (!db.isOpen()) throw host::Error(host::err::kObjectNotSet, "The database is not open");
  QSqlQuery query(db);
  // The records are read once, front to back, so a forward-only query suffices.
  query.setForwardOnly(true);
  // Exact numerics come as text, not as doubles that would round them.
  query.setNumericalPrecisionPolicy(QSql::HighPrecision);
  // A failed statement raises an application-defined error carrying the driver's message.
  if (!query.exec(QString::fromStdString(sql))) {
    throw host::Error(host::err::kApplicationDefined,
                      "Query failed: " + query.lastError().text().toStdString());
  }
  ReadRecords(query);
}

void SqlRecordSet::ReadRecords(QSqlQuery& query) {
  // The driver decides how columns are typed. With drivers other than SQLite and PostgreSQL every
  // column keeps type 0 and is typed by its values.
  const QSqlDriver::DbmsType dbms =
      query.driver() ? query.driver()->dbmsType() : QSqlDriver::UnknownDbms;
  const bool sqlite = dbms == QSqlDriver::SQLite;
  const bool postgres = dbms == QSqlDriver::PostgreSQL;
  const QSqlRecord record = query.record();
  const int count = record.count();
  std::vector<FieldInfo> infos(static_cast<size_t>(count));
  const std::vector<std::string> declared =
      sqlite ? SqliteDeclaredTypes(query, count) : std::vector<std::string>(count);
  for (int i = 0; i < count; ++i) {
    FieldInfo& info = infos[static_cast<size_t>(i)];
    info.name = FromQString(record.fieldName(i));
    const QSqlField field = record.field(i);
    if (sqlite) {
      info.type = qt::SqliteFieldType(declared[static_cast<size_t>(i)]);
    } else if (postgres) {
      info.type = qt::PostgresFieldType(field.typeID(), field.length());
    }
  }

  // Columns of a declared type convert as they are read; the others wait
  // for their first value to give their type.
  std::vector<size_t> untyped;
  for (int i = 0; i < count; ++i) {
    if (infos[static_cast<size_t>(i)].type.type == 0) untyped.push_back(static_cast<size_t>(i));
  }
  // Holds only the untyped columns' raw values, row by row. The value of record r and untyped
  // column u is at r * untyped.size() + u.
  std::vector<QVariant> waiting;
  const auto width = static_cast<size_t>(count);
  size_t records = 0;
  while (query.next()) {
    ++records;
    for (size_t i = 0; i < width; ++i) {
      const int32_t type = infos[i].type.type;
      QVariant value = query.value(static_cast<int>(i));
      if (postgres) {
        // When PostgresServerText gives a text for the value, that text replaces it before
        // conversion.
        if (auto text = qt::PostgresServerText(query, static_cast<int>(i), value)) value = *text;
      }
      if (type == 0) {
        waiting.push_back(std::move(value));
        // An empty placeholder keeps the row-major layout; it is overwritten once the column's
        // type is known.
        Append(host::Variant());
      } else {
        Append(ValueOf(value, type));
      }
    }
  }
  // Each untyped column takes its type from its first non-null value. A column that is all null,
  // or a set with no records, stays long text.
  for (size_t u = 0; u < untyped.size(); ++u) {
    FieldInfo& info = infos[untyped[u]];
    info.type = {ado::adLongVarWChar, host::kLongFieldSize};
    for (size_t r = 0; r < records; ++r) {
      const QVariant& value = waiting[r * untyped.size() + u];
      if (!value.isNull()) {
        info.type = TypeOfValue(value);
        break;
      }
    }
    for (size_t r = 0; r < records; ++r)
      At(r * width + untyped[u]) = ValueOf(waiting[r * untyped.size() + u], info.type.type);
  }
  // The fields are built only after all values are in. Each SqlField keeps a pointer to *this.
  records_ = records;
  fields_ = std::make_unique<SqlFields>();
  fields_->fields.reserve(infos.size());
  for (size_t i = 0; i < infos.size(); ++i)
    fields_->fields.emplace_back(*this, std::move(infos[i]), static_cast<int32_t>(i));
}

std::unique_ptr<SqlRecordSet> SqlRecordSet::FromSqlite(const std::string& path,
                                                       const std::string& sql) {
  // Read runs inside the callback, while the connection WithOwnConnection provides is in use. The
  // set keeps only converted values, not the query.
  std::unique_ptr<SqlRecordSet> set(new SqlRecordSet());
  qt::WithOwnConnection("QSQLITE", [&](QSqlDatabase& db) {
    // The database path and the SQL are handed to the two helpers before Read runs the statement.
    qt::OpenSqliteReadOnly(db, path);
    qt::RequireOneSqliteStatement(db, sql);
    set->Read(db, sql);
  });
  return set;
}

namespace {

// libpq's "key=value key='quoted value'" pairs, onto the connection's
// settings; keys Qt has no setting for go into its connect options.
void ApplyConnInfo(QSqlDatabase& db, const std::string& conninfo) {
  // Spaces around '=' are allowed and the key loses trailing spaces. A quoted value takes
  // backslash escapes, so 'it\'s' reads as it's, and an unquoted value ends at whitespace.
  QStringList options;
  size_t i = 0;
  const auto skipSpaces = [&] {
    while (i < conninfo.size() && std::isspace(static_cast<unsigned char>(conninfo[i])))
      ++i;
  };
  while (skipSpaces(), i < conninfo.size()) {
    const size_t equals = conninfo.find('=', i);
    // Text that has no '=' raises an invalid-call error naming the whole string.
    if (equals == std::string::npos)
      throw host::Error(host::err::kInvalidCall, "Connection string without '=': " + conninfo);
    std::string key = conninfo.substr(i, equals - i);
    while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back())))
      key.pop_back();
    i = equals + 1;
    skipSpaces();
    std::string value;
    if (i < conninfo.size() && conninfo[i] == '\'') {
      for (++i; i < conninfo.size() && conninfo[i] != '\''; ++i) {
        // A backslash makes the next character literal, even a quote.
        if (conninfo[i] == '\\' && i + 1 < conninfo.size()) ++i;
        value.push_back(conninfo[i]);
      }
      // Reaching the end inside a quote raises an invalid-call error.
      if (i >= conninfo.size())
        throw host::Error(host::err::kInvalidCall, "Unclosed quote in the connection string");
      ++i;
    } else {
      while (i < conninfo.size() && !std::isspace(static_cast<unsigned char>(conninfo[i])))
        value.push_back(conninfo[i++]);
    }
    const QString v = QString::fromStdString(value);
    if (key == "host" || key == "hostaddr") {
      db.setHostName(v);
    } else if (key == "port") {
      // A port that is not a number becomes 0 through toInt.
      db.setPort(v.toInt());
    } else if (key == "dbname") {
      db.setDatabaseName(v);
    } else if (key == "user") {
      db.setUserName(v);
    } else if (key == "password") {
      db.setPassword(v);
    } else {
      // Every other key, with its value, becomes one "key=value" entry of the connect options.
      options << QString::fromStdString(key) + "=" + v;
    }
  }
  // Qt's PostgreSQL driver takes its options separated by ';'.
  db.setConnectOptions(options.join(';'));
}

}  // namespace

std::unique_ptr<SqlRecordSet> SqlRecordSet::FromPostgres(const std::string& conninfo,
                                                         const std::string& sql) {
  std::unique_ptr<SqlRecordSet> set(new SqlRecordSet());
  qt::WithOwnConnection("QPSQL", [&](QSqlDatabase& db) {
    ApplyConnInfo(db, conninfo);
    // A failed connection raises a path or file access error that carries the driver's message.
    if (!db.open()) {
      throw host::Error(host::err::kPathFileAccess,
                        "Cannot connect to PostgreSQL: " + db.lastError().text().toStdString());
    }
    // Read runs inside the callback given to ReadPostgresReadOnly, with the open connection.
    qt::ReadPostgresReadOnly(db, sql, [&] { set->Read(db, sql); });
  });
  return set;
}

void SqlRecordSet::Append(host::Variant value) {
  // A new chunk is started and reserved once the last one holds kChunk values, so appending never
  // reallocates a chunk already filled.
  if (values_.empty() || values_.back().size() == kChunk) values_.emplace_back().reserve(kChunk);
  values_.back().push_back(std::move(value));
}

const host::Fields& SqlRecordSet::Fields() const {
  // fields_ is set at the end of ReadRecords, which every constructor and factory runs before
  // returning a set.
  return *fields_;
}

int32_t SqlRecordSet::RecordCount() const {
  // A set whose count is unknown reports -1.
  if (countUnknown_) return -1;
  // A count above INT32_MAX is reported as INT32_MAX.
  return records_ > static_cast<size_t>(std::numeric_limits<int32_t>::max())
             ? std::numeric_limits<int32_t>::max()
             : static_cast<int32_t>(records_);
}

void SqlRecordSet::MoveNext() {
  // Raises 3021 at EOF. Otherwise the position can advance to one past the last record, which is
  // EOF.
  if (IsEOF()) throw host::Error(kNoCurrentRecord, kNoCurrentRecordText);
  ++position_;
}

}  // namespace gridkit::qt
