// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "gridkit/host/error.h"
#include "gridkit/host/testing/headless_window.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/lookup/class1.h"
#include "gridkit/platform/qt/sql_record_set.h"
#include "support/column_case.h"
#include "support/postgres_server.h"

namespace gridkit {
namespace {

namespace ado = host::ado;

// A connection of the test's own, for making its tables.
class Connection {
 public:
  // Builds a QPSQL connection named after the process id from a space-separated key=value text.
  // Only host, port, dbname and user are used, and other keys are ignored. section('=', 1) keeps
  // everything after the first '='.
  explicit Connection(const std::string& conninfo)
      : name_(QStringLiteral("setup-%1").arg(getpid())) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name_);
    for (const QString& pair : QString::fromStdString(conninfo).split(' ', Qt::SkipEmptyParts)) {
      const QString key = pair.section('=', 0, 0);
      const QString value = pair.section('=', 1);
      if (key == "host") db.setHostName(value);
      if (key == "port") db.setPort(value.toInt());
      if (key == "dbname") db.setDatabaseName(value);
      if (key == "user") db.setUserName(value);
    }
    // A failure to open is recorded with the driver's text but does not stop the test, so each
    // later Run then fails on its own.
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
  }
  // The class keeps only the connection's name and no QSqlDatabase member, so this object holds no
  // handle of its own when the connection is removed.
  ~Connection() {
    QSqlDatabase::database(name_).close();
    QSqlDatabase::removeDatabase(name_);
  }
  QSqlDatabase Db() const { return QSqlDatabase::database(name_); }
  // Each statement runs on a fresh handle from Db(), and any failure is reported together with the
  // statement and the driver's text.
  void Run(const std::string& sql) const {
    QSqlQuery query(Db());
    EXPECT_TRUE(query.exec(QString::fromStdString(sql)))
        << sql << ": " << query.lastError().text().toStdString();
  }

 private:
  QString name_;
};

using test_support::ColumnCase;

TEST(PostgresRecordSetTest, TypesSizesAndValuesFollowTheColumnTypes) {
  GRIDKIT_REQUIRE_POSTGRES(conninfo);
  // Each case gives the declared type, the literal inserted, the expected field type, the defined
  // size and the expected value. The timestamp at noon reads as 46369.5, the date's serial plus
  // half a day.
  const std::vector<ColumnCase> columns{
      {"varchar(12)", "'A1'", ado::adVarWChar, 12, "A1"},
      {"char(3)", "'ab'", ado::adVarWChar, 3, "ab "},
      {"text", "'é long'", ado::adLongVarWChar, host::kLongFieldSize, "é long"},
      {"smallint", "7", ado::adSmallInt, 2, int16_t{7}},
      {"integer", "42", ado::adInteger, 4, int32_t{42}},
      {"bigint", "9007199254740993", ado::adBigInt, 8, int64_t{9007199254740993}},
      {"double precision", "12.5", ado::adDouble, 8, 12.5},
      {"numeric(20,2)", "123456789012345678.50", ado::adNumeric, 19,
       host::Decimal{"123456789012345678.5"}},
      {"date", "'2026-12-13'", ado::adDate, 8, host::Date{46369}},
      {"timestamp", "'2026-12-13 12:00:00'", ado::adDBTimeStamp, 16, host::Date{46369.5}},
      {"boolean", "true", ado::adBoolean, 2, true},
      // What Qt cannot read, or reads into another form, is the server's
      // own text.
      {"timestamptz", "'infinity'", ado::adDBTimeStamp, 16, "infinity"},
      {"date", "'-infinity'", ado::adDate, 8, "-infinity"},
      {"time", "'13:45:00'", ado::adVarWChar, 255, "13:45:00"},
      {"time", "'13:45:00.5'", ado::adVarWChar, 255, "13:45:00.5"},
      {"date", "'2026-12-13'", ado::adDate, 8, host::Date{46369}},
  };
  const Connection connection(conninfo);
  // The three statements are built together. Column i adds "c" plus i and its part, with ", "
  // between parts and ")" after the last.
  std::string create = "CREATE TABLE typed_columns (";
  std::string insert = "INSERT INTO typed_columns VALUES (";
  std::string nulls = "INSERT INTO typed_columns VALUES (";
  for (size_t i = 0; i < columns.size(); ++i) {
    const char* sep = i + 1 < columns.size() ? ", " : ")";
    create += "c" + std::to_string(i) + " " + columns[i].declared + sep;
    insert += std::string(columns[i].literal) + sep;
    nulls += std::string("NULL") + sep;
  }
  connection.Run("DROP TABLE IF EXISTS typed_columns");
  connection.Run(create);
  connection.Run(insert);
  // A second row of all NULLs, so every column type is also checked for reading null.
  connection.Run(nulls);

  // Ascending order puts the NULL row last, since PostgreSQL sorts nulls after values by default,
  // so MoveFirst lands on the literal row.
  auto set = qt::SqlRecordSet::FromPostgres(conninfo, "SELECT * FROM typed_columns ORDER BY c0");
  ASSERT_EQ(set->Fields().Count(), static_cast<int32_t>(columns.size()));
  EXPECT_EQ(set->RecordCount(), 2);
  set->MoveFirst();
  for (size_t i = 0; i < columns.size(); ++i) {
    const host::Field& field = set->Fields()(static_cast<int32_t>(i));
    SCOPED_TRACE(columns[i].declared);
    EXPECT_EQ(field.Type(), columns[i].type);
    EXPECT_EQ(field.DefinedSize(), columns[i].size);
    EXPECT_EQ(field.Value().ToText(), columns[i].value.ToText());
    // The variant's alternative is compared as well as its text, so 7 read as a 32-bit integer
    // would fail the smallint case.
    EXPECT_EQ(field.Value().Value().index(), columns[i].value.Value().index());
  }
  set->MoveNext();
  for (int32_t i = 0; i < set->Fields().Count(); ++i)
    EXPECT_TRUE(set->Fields()(i).Value().IsNull());
}

// FromPostgres runs its text read-only. An INSERT is refused with a description mentioning
// read-only, and an unknown column raises host::Error.
TEST(PostgresRecordSetTest, ReadsOnlyAndReportsTheServersErrors) {
  GRIDKIT_REQUIRE_POSTGRES(conninfo);
  const Connection connection(conninfo);
  connection.Run("DROP TABLE IF EXISTS guarded");
  connection.Run("CREATE TABLE guarded (a integer)");
  try {
    qt::SqlRecordSet::FromPostgres(conninfo, "INSERT INTO guarded VALUES (1)");
    FAIL() << "no error";
  } catch (const host::Error& error) {
    EXPECT_NE(error.Description().find("read-only"), std::string::npos) << error.Description();
  }
  EXPECT_THROW(qt::SqlRecordSet::FromPostgres(conninfo, "SELECT nope FROM guarded"), host::Error);

  // A text of several statements would leave the read-only transaction and
  // write: it runs nothing.
  connection.Run("INSERT INTO guarded VALUES (7)");
  try {
    qt::SqlRecordSet::FromPostgres(
        conninfo, "BEGIN READ WRITE; DELETE FROM guarded; COMMIT; SELECT a FROM guarded");
    FAIL() << "no error";
  } catch (const host::Error& error) {
    EXPECT_NE(error.Description().find("multiple commands"), std::string::npos)
        << error.Description();
  }
  // The row inserted as 7 is still the only one, so the DELETE in the refused text never ran.
  EXPECT_EQ(qt::SqlRecordSet::FromPostgres(conninfo, "SELECT a FROM guarded")->RecordCount(), 1);
  // A connection text ending in port=1 cannot connect and must raise host::Error.
  EXPECT_THROW(qt::SqlRecordSet::FromPostgres(conninfo + " port=1", "SELECT 1"), host::Error);
}

TEST(PostgresRecordSetTest, TheLookupPicksFromTheServersRows) {
  GRIDKIT_REQUIRE_POSTGRES(conninfo);
  const Connection connection(conninfo);
  connection.Run("DROP TABLE IF EXISTS customers");
  connection.Run("CREATE TABLE customers (code varchar(6), name varchar(30), balance float8)");
  connection.Run("INSERT INTO customers VALUES ('A1', 'ALPHA', 22), ('AB1', 'BRAVO', 12.5)");
  // Through the host's own connection.
  qt::SqlRecordSet customers(connection.Db(), "SELECT * FROM customers ORDER BY code");
  host::ScriptedMessageBox messages;
  host::HeadlessWindowToolkit toolkit(messages);
  // Typing "AB" matches only the AB1 row. With Retfldno2 at 3, the expected result is that row's
  // code joined to its third column, 12.5, written with two decimals.
  toolkit.setScript(host::ParseWindowScript("AB{enter}"));
  lookup::Lookup lookup(toolkit);
  EXPECT_EQ(lookup.genviewfill(customers, {.Retfldno2 = 3}), "AB1-12.50");
}

}  // namespace
}  // namespace gridkit
