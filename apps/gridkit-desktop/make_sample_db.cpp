// SPDX-License-Identifier: MIT
// Builds the desktop's sample database: the sales table from the bundled
// sample grid (one record per order row, the rows whose first cell is an
// order number), and the customers table from the customers file, typed as
// a sales application would keep them.
//   make_sample_db samples/sales.json samples/customers.csv build/samples/sales.sqlite

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "gridkit/apps/common/grid_json_loader.h"
#include "gridkit/host/text/csv_records.h"
#include "gridkit/host/text/numeric_reading.h"

namespace {

// Order rows are told apart by a first cell made only of digits: "1042" passes, while "" or "North
// region" on heading and total rows do not.
bool IsOrderNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// "1,234.50" becomes "1234.50", so ReadNumber sees a plain number.
std::string WithoutSeparators(std::string text) {
  std::erase(text, ',');
  return text;
}

// sqlite3_step reports success as SQLITE_DONE or SQLITE_ROW rather than SQLITE_OK, so all three
// pass. Any other code throws with SQLite's message for db.
void Check(int result, sqlite3* db, const char* what) {
  if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
  }
}

// code, name, city, balance and the date the customer came, one per line
// after the heading line.
void AddCustomers(sqlite3* db, const std::string& path) {
  Check(sqlite3_exec(db,
                     "CREATE TABLE customers (code VARCHAR(8) PRIMARY KEY, "
                     "name VARCHAR(40) NOT NULL, city VARCHAR(24), balance DOUBLE, since DATE)",
                     nullptr, nullptr, nullptr),
        db, "create customers");
  std::ifstream input(path);
  if (!input) throw std::runtime_error("cannot read " + path);
  gridkit::host::CsvRecords records(input);
  records.Next();  // the heading line
  sqlite3_stmt* insert = nullptr;
  Check(
      sqlite3_prepare_v2(db, "INSERT INTO customers VALUES (?, ?, ?, ?, ?)", -1, &insert, nullptr),
      db, "prepare customers");
  while (auto record = records.Next()) {
    // Records with any other field count, blank lines among them, are skipped rather than
    // inserted.
    if (record->size() != 5) continue;
    const auto& fields = *record;
    // Fields 0, 1, 2 and 4 (code, name, city, since) go to parameters 1, 2, 3 and 5 as text, and
    // SQLITE_TRANSIENT has SQLite copy that text.
    for (int i : {0, 1, 2, 4})
      sqlite3_bind_text(insert, i + 1, fields[i].c_str(), -1, SQLITE_TRANSIENT);
    // The balance, field 3, is bound as a number to parameter 4.
    sqlite3_bind_double(insert, 4, gridkit::host::ReadNumber(fields[3]));
    Check(sqlite3_step(insert), db, "insert customer");
    // Reset lets the one prepared statement be reused. Every parameter is bound again for the next
    // record.
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: make_sample_db SAMPLE.json CUSTOMERS.csv OUT.sqlite\n";
    return 2;
  }
  const std::string out = argv[3];
  // Building into OUT.part and renaming at the end means a failed run never leaves a partial OUT
  // file. A part file left from an earlier run is removed first, since CREATE TABLE would fail on
  // its tables.
  const std::string work = out + ".part";
  std::filesystem::remove(work);
  sqlite3* db = nullptr;
  try {
    const gridkit::engine::MemoryFlexGrid grid = gridkit::apps::LoadGridJson(argv[1]);
    Check(sqlite3_open(work.c_str(), &db), db, "open");
    Check(sqlite3_exec(db,
                       "CREATE TABLE sales (id INTEGER PRIMARY KEY, region TEXT NOT NULL, "
                       "product TEXT NOT NULL, order_date TEXT NOT NULL, ordered INTEGER, "
                       "shipped INTEGER, returned INTEGER, unit_price REAL, revenue REAL)",
                       nullptr, nullptr, nullptr),
          db, "create");
    sqlite3_stmt* insert = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT INTO sales VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", -1,
                             &insert, nullptr),
          db, "prepare");
    // Fixed header rows are skipped. Grid column c goes to statement parameter c+1.
    for (int32_t row = grid.FixedRows(); row < grid.Rows(); ++row) {
      if (!IsOrderNumber(grid.CellAt(row, 0).text)) continue;
      // The lambda returns a copy, so the text bound below is a temporary. SQLITE_TRANSIENT makes
      // SQLite copy it before it is destroyed.
      auto text = [&](int col) { return grid.CellAt(row, col).text; };
      sqlite3_bind_int64(insert, 1, std::stoll(text(0)));
      for (int col = 1; col <= 3; ++col)
        sqlite3_bind_text(insert, col + 1, text(col).c_str(), -1, SQLITE_TRANSIENT);
      // Ordered, shipped and returned are whole numbers. std::stoll throws on text that is not a
      // number, and that ends the build through the catch below.
      for (int col = 4; col <= 6; ++col)
        sqlite3_bind_int64(insert, col + 1, std::stoll(text(col)));
      for (int col = 7; col <= 8; ++col) {
        sqlite3_bind_double(insert, col + 1,
                            gridkit::host::ReadNumber(WithoutSeparators(text(col))));
      }
      Check(sqlite3_step(insert), db, "insert");
      sqlite3_reset(insert);
    }
    // The statement is finalized before closing, because sqlite3_close refuses with SQLITE_BUSY
    // while a prepared statement remains.
    sqlite3_finalize(insert);
    AddCustomers(db, argv[2]);
    Check(sqlite3_close(db), nullptr, "close");
    db = nullptr;
    std::filesystem::rename(work, out);
  } catch (const std::exception& error) {
    // Closes the database and removes the part file, so a failure leaves neither an open handle
    // nor a partial file.
    if (db) sqlite3_close(db);
    std::filesystem::remove(work);
    std::cerr << "make_sample_db: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
