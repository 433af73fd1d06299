// SPDX-License-Identifier: MIT
#include "gridkit/platform/qt/sqlite_query.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <filesystem>

#include "gridkit/host/error.h"
#include "support/sqlite_database.h"

namespace gridkit {
namespace {

namespace fs = std::filesystem;

// path_ is initialised from db_, so db_ must stay declared first: members initialise in
// declaration order.
class SqliteQueryTest : public ::testing::Test {
 protected:
  const test_support::SqliteDatabase db_{
      "sqlite",
      {"CREATE TABLE sales (region TEXT, qty INTEGER, price REAL, note TEXT)",
       "INSERT INTO sales VALUES ('North', 12, 12.5, NULL), ('South', 7, 3.0, 'x')"}};
  const fs::path path_{db_.Path()};
};

TEST_F(SqliteQueryTest, GivesFieldNamesAndRowsAsText) {
  const qt::QueryTable table =
      qt::RunSqliteQuery(path_.string(), "SELECT * FROM sales ORDER BY region");
  EXPECT_EQ(table.fieldNames, (std::vector<std::string>{"region", "qty", "price", "note"}));
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0], (std::vector<std::string>{"North", "12", "12.5", ""}));
  EXPECT_EQ(table.rows[1], (std::vector<std::string>{"South", "7", "3", "x"}));
}

// The error's description must carry the unknown column's name from the database's message.
TEST_F(SqliteQueryTest, ABadQueryRaisesWithTheDatabaseText) {
  try {
    qt::RunSqliteQuery(path_.string(), "SELECT nope FROM sales");
    FAIL() << "no error";
  } catch (const host::Error& error) {
    EXPECT_NE(error.Description().find("nope"), std::string::npos);
  }
}

TEST_F(SqliteQueryTest, AMissingDatabaseIsNotCreated) {
  const fs::path missing = path_.string() + ".missing";
  EXPECT_THROW(qt::RunSqliteQuery(missing.string(), "SELECT 1"), host::Error);
  EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
}  // namespace gridkit
