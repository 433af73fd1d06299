// SPDX-License-Identifier: MIT
#pragma once
// A small SQLite database for a test, made with Qt SQL and removed with the
// object.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <filesystem>
#include <initializer_list>
#include <string>

namespace gridkit::test_support {

class SqliteDatabase {
 public:
  // Runs each statement on a new database file named after the test.
  SqliteDatabase(const std::string& name, std::initializer_list<const char*> statements)
      : path_(std::filesystem::temp_directory_path() /
              ("gridkit-" + name + "-" + std::to_string(getpid()) + ".db")) {
    std::filesystem::remove(path_);
    const QString connection = QString::fromStdString("gridkit-setup-" + name);
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
      db.setDatabaseName(QString::fromStdString(path_.string()));
      EXPECT_TRUE(db.open());
      QSqlQuery query(db);
      for (const char* statement : statements)
        EXPECT_TRUE(query.exec(statement)) << statement;
      db.close();
    }
    QSqlDatabase::removeDatabase(connection);
  }
  ~SqliteDatabase() { std::filesystem::remove(path_); }
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace gridkit::test_support
