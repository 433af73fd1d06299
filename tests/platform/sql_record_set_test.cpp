// SPDX-License-Identifier: MIT
#include "gridkit/platform/qt/sql_record_set.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <filesystem>

#include "gridkit/host/error.h"
#include "gridkit/host/regional/date_serial.h"
#include "gridkit/platform/qt/sql_field_types.h"
#include "support/column_case.h"
#include "support/sqlite_database.h"

namespace gridkit {
namespace {

namespace ado = host::ado;

using test_support::ColumnCase;

// One column of each declared type, and the value the record set gives.
const std::vector<ColumnCase>& Columns() {
  // Built once on the first call and returned by reference, so Statements and the test walk the
  // same cases in the same order. Case i becomes column "c" + i, and the test checks each field's
  // name against that. Each case gives the declared SQL type, the literal to insert, and the ado
  // type, defined size and Value the record set must report. Two cases declare INTEGER; the second
  // holds text in that column.
  static const std::vector<ColumnCase> columns{
      {"VARCHAR(12)", "'A1'", ado::adVarWChar, 12, "A1"},
      {"NVARCHAR(3)", "'é'", ado::adVarWChar, 3, "é"},
      {"TEXT", "'long'", ado::adLongVarWChar, host::kLongFieldSize, "long"},
      {"INTEGER", "42", ado::adInteger, 4, int32_t{42}},
      {"BIGINT", "9007199254740993", ado::adBigInt, 8, int64_t{9007199254740993}},
      {"REAL", "12.5", ado::adDouble, 8, 12.5},
      {"DOUBLE PRECISION", "3", ado::adDouble, 8, 3.0},
      {"NUMERIC(10,2)", "'12.50'", ado::adNumeric, 19, host::Decimal{"12.5"}},
      {"MONEY", "12.5", ado::adCurrency, 8, host::Decimal{"12.5"}},
      {"DATE", "'2026-12-13'", ado::adDate, 8, host::Date{46369}},
      {"DATETIME", "'2026-12-13 12:00:00'", ado::adDBTimeStamp, 16, host::Date{46369.5}},
      {"BOOLEAN", "1", ado::adBoolean, 2, true},
      {"BLOB", "x'41'", ado::adLongVarBinary, host::kLongFieldSize, "A"},
      // a text in a number column stays text
      {"INTEGER", "'n/a'", ado::adInteger, 4, "n/a"},
  };
  return columns;
}

// CREATE TABLE t with one column per case, a row of the cases' values and
// a row of NULLs.
std::vector<std::string> Statements() {
  // The three statements are built side by side, one column per pass. For case 0, create gains "c0
  // VARCHAR(12), ", insert gains "'A1', " and nulls gains "NULL, ".
  std::string create = "CREATE TABLE t (";
  std::string insert = "INSERT INTO t VALUES (";
  std::string nulls = "INSERT INTO t VALUES (";
  for (size_t i = 0; i < Columns().size(); ++i) {
    // Only the last case gets ")" instead of ", ", so each statement closes its parenthesis with
    // no trailing comma. With 14 cases, only i = 13 fails i + 1 < 14.
    const char* sep = i + 1 < Columns().size() ? ", " : ")";
    create += "c" + std::to_string(i) + " " + Columns()[i].declared + sep;
    insert += std::string(Columns()[i].literal) + sep;
    nulls += std::string("NULL") + sep;
  }
  // The test runs these in this order, so the table exists before either insert. It then reads the
  // value row first and the NULL row second.
  return {create, insert, nulls};
}

using SqlRecordSetTest = ::testing::Test;

// Walks both rows. In the first row, every field must match its case's name, type, size and value.
// In the second row, every field must be null. Past the second row the set is at EOF, and reading
// a value, moving on, or asking for field 99 each throws host::Error.
TEST_F(SqlRecordSetTest, TypesSizesAndValuesFollowTheDeclaredTypes) {
  const std::vector<std::string> statements = Statements();
  test_support::SqliteDatabase db(
      "record-set", {statements[0].c_str(), statements[1].c_str(), statements[2].c_str()});
  auto set = qt::SqlRecordSet::FromSqlite(db.Path(), "SELECT * FROM t");
  // ASSERT ends the test here on a count mismatch, because the loop below indexes fields by case
  // index.
  ASSERT_EQ(set->Fields().Count(), static_cast<int32_t>(Columns().size()));
  EXPECT_EQ(set->RecordCount(), 2);
  set->MoveFirst();
  for (size_t i = 0; i < Columns().size(); ++i) {
    const ColumnCase& c = Columns()[i];
    const host::Field& field = set->Fields()(static_cast<int32_t>(i));
    // Two cases trace as INTEGER: c3, holding 42, and c13, holding the text "n/a".
    SCOPED_TRACE(c.declared);
    EXPECT_EQ(field.Name(), "c" + std::to_string(i));
    EXPECT_EQ(field.Type(), c.type);
    EXPECT_EQ(field.DefinedSize(), c.size);
    EXPECT_EQ(field.Value(), c.value);
  }
  set->MoveNext();
  for (int32_t i = 0; i < set->Fields().Count(); ++i)
    EXPECT_TRUE(set->Fields()(i).Value().IsNull());
  set->MoveNext();
  EXPECT_TRUE(set->IsEOF());
  // At EOF, a value read throws rather than giving null, so null is the second row's answer only.
  // Index 99 lies past all 14 fields whatever the position.
  EXPECT_THROW(set->Fields()(0).Value(), host::Error);
  EXPECT_THROW(set->MoveNext(), host::Error);
  EXPECT_THROW(set->Fields()(99), host::Error);
}

// The first row holds a date before 1900 and the text "N/A" in a DOUBLE column. The second row
// holds a year-100 date with a time, and "12,5". Both texts must come back as text, with no number
// read from the comma form.
TEST_F(SqlRecordSetTest, DatesBefore1900AreDatesAndTextsInANumberColumnStayText) {
  test_support::SqliteDatabase db(
      "old-dates", {"CREATE TABLE t (d DATE, x DOUBLE)",
                    "INSERT INTO t VALUES ('1850-06-01', 'N/A'), ('0100-01-01 13:45', '12,5')"});
  auto set = qt::SqlRecordSet::FromSqlite(db.Path(), "SELECT d, x FROM t");
  set->MoveFirst();
  // The expected serial comes from dereferencing AnyDateSerial(1850, 6, 1), so this check needs
  // that helper to give a value for the date.
  EXPECT_EQ(set->Fields()(0).Value(), host::Variant(host::Date{*host::AnyDateSerial(1850, 6, 1)}));
  EXPECT_EQ(set->Fields()(1).Value(), host::Variant("N/A"));
  set->MoveNext();
  // Turning the serial back into civil parts checks the time of day as well as the date: 13:45
  // must survive as hours and minutes, with 0 seconds.
  const host::CivilDateTime morning =
      host::FromSerial(set->Fields()(0).Value().As<host::Date>().serial);
  EXPECT_EQ(morning, (host::CivilDateTime{100, 1, 1, 13, 45, 0}));
  EXPECT_EQ(set->Fields()(1).Value(), host::Variant("12,5"));
}

// None of the three columns has a declared type, and the first row's a is NULL. The expected types
// are those of the values at a = 2: the product 4 as a big integer, the quotient 0.5 as a double,
// and the text "x2" as long text.
TEST_F(SqlRecordSetTest, AnExpressionIsTypedByItsFirstValue) {
  test_support::SqliteDatabase db(
      "expression", {"CREATE TABLE t (a INTEGER)", "INSERT INTO t VALUES (NULL), (2)"});
  auto set = qt::SqlRecordSet::FromSqlite(db.Path(), "SELECT a * 2, a / 4.0, 'x' || a FROM t");
  EXPECT_EQ(set->Fields()(0).Type(), ado::adBigInt);
  EXPECT_EQ(set->Fields()(1).Type(), ado::adDouble);
  EXPECT_EQ(set->Fields()(2).Type(), ado::adLongVarWChar);
}

// The record set is built on a QSqlDatabase connection the caller opened, instead of a file path.
TEST_F(SqlRecordSetTest, ReadsThroughTheHostsOwnConnection) {
  test_support::SqliteDatabase file("host-connection",
                                    {"CREATE TABLE t (code VARCHAR(5), n INTEGER)",
                                     "INSERT INTO t VALUES ('a', 1), ('b', 2), ('c', 3)"});
  {
    // The inner block ends db and set before removeDatabase runs, so no copy of the
    // "host-connection" connection is still in use when it is removed.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "host-connection");
    db.setDatabaseName(QString::fromStdString(file.Path()));
    ASSERT_TRUE(db.open());
    qt::SqlRecordSet set(db, "SELECT code, n FROM t ORDER BY n DESC");
    EXPECT_EQ(set.RecordCount(), 3);
    // With the count marked unknown, RecordCount gives -1 instead of the 3 it gave before, yet the
    // loop below still reads every row.
    set.setCountUnknown(true);
    EXPECT_EQ(set.RecordCount(), -1);
    std::vector<std::string> codes;
    // ORDER BY n DESC gives the rows 3, 2, 1, so the codes come back as c, b, a.
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext())
      codes.push_back(set.Fields()(0).Value().ToText());
    EXPECT_EQ(codes, (std::vector<std::string>{"c", "b", "a"}));
    // An unknown column makes the constructor throw on the open connection, which is then still
    // closed normally.
    EXPECT_THROW(qt::SqlRecordSet(db, "SELECT nope FROM t"), host::Error);
    db.close();
  }
  QSqlDatabase::removeDatabase("host-connection");
}

TEST_F(SqlRecordSetTest, AMissingFileOrAWriteIsRefused) {
  test_support::SqliteDatabase db("refused", {"CREATE TABLE t (a INTEGER)"});
  // ".missing" names a file beside the database that does not exist. Opening it must throw and
  // must leave no file behind.
  const std::string missing = db.Path() + ".missing";
  EXPECT_THROW(qt::SqlRecordSet::FromSqlite(missing, "SELECT 1"), host::Error);
  EXPECT_FALSE(std::filesystem::exists(missing));
  // The INSERT is refused, and the SELECT after it finds 0 rows, so the insert did not run before
  // the refusal.
  EXPECT_THROW(qt::SqlRecordSet::FromSqlite(db.Path(), "INSERT INTO t VALUES (1)"), host::Error);
  EXPECT_EQ(qt::SqlRecordSet::FromSqlite(db.Path(), "SELECT * FROM t")->RecordCount(), 0);
}

// A text holding three statements is refused as a whole, with "one statement" in the error. The
// count of 1 afterwards shows the DELETE never ran.
TEST_F(SqlRecordSetTest, OnlyOneStatementRuns) {
  test_support::SqliteDatabase db("one-statement",
                                  {"CREATE TABLE t (a INTEGER)", "INSERT INTO t VALUES (1)"});
  try {
    qt::SqlRecordSet::FromSqlite(db.Path(), "SELECT a FROM t; DELETE FROM t; SELECT 2");
    FAIL() << "no error";
  } catch (const host::Error& error) {
    EXPECT_NE(error.Description().find("one statement"), std::string::npos) << error.Description();
  }
  EXPECT_EQ(qt::SqlRecordSet::FromSqlite(db.Path(), "SELECT * FROM t")->RecordCount(), 1);
  // A statement's closing semicolon is not a second statement.
  EXPECT_EQ(qt::SqlRecordSet::FromSqlite(db.Path(), "SELECT * FROM t; ")->RecordCount(), 1);
}

// PostgresFieldType maps a type identifier and a modifier to an ado type and size. A modifier of
// -1 gives the type's own size: kLongFieldSize for the identifier that gives 12 when 12 is passed,
// 19 for another, and 255 for a third.
TEST(SqlFieldTypesTest, PostgresTypesByTheirIdentifiers) {
  using qt::PostgresFieldType;
  using qt::SqlFieldType;
  EXPECT_EQ(PostgresFieldType(1043, 12), (SqlFieldType{ado::adVarWChar, 12}));
  EXPECT_EQ(PostgresFieldType(1043, -1), (SqlFieldType{ado::adVarWChar, host::kLongFieldSize}));
  EXPECT_EQ(PostgresFieldType(23, 4), (SqlFieldType{ado::adInteger, 4}));
  EXPECT_EQ(PostgresFieldType(1700, -1), (SqlFieldType{ado::adNumeric, 19}));
  EXPECT_EQ(PostgresFieldType(2950, -1), (SqlFieldType{ado::adVarWChar, 255}));
}

}  // namespace
}  // namespace gridkit
