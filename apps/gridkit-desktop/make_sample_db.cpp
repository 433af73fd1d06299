// Builds the desktop's sample database from the bundled sample grid: one
// record per order row of the grid (the rows whose first cell is an order
// number), typed as a sales application would keep them.
//   make_sample_db samples/sales.json build/samples/sales.sqlite

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "grid_json_loader.h"
#include "gridkit/host/text/numeric_reading.h"

namespace {

bool IsOrderNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

std::string WithoutSeparators(std::string text) {
  std::erase(text, ',');
  return text;
}

void Check(int result, sqlite3* db, const char* what) {
  if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_sample_db SAMPLE.json OUT.sqlite\n";
    return 2;
  }
  const std::string out = argv[2];
  const std::string work = out + ".part";
  std::filesystem::remove(work);
  sqlite3* db = nullptr;
  try {
    const gridkit::host::FlexGridModel grid = gridkit::cli::LoadGridJson(argv[1]);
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
    for (int32_t row = grid.FixedRows(); row < grid.Rows(); ++row) {
      if (!IsOrderNumber(grid.CellAt(row, 0).text)) continue;
      auto text = [&](int col) { return grid.CellAt(row, col).text; };
      sqlite3_bind_int64(insert, 1, std::stoll(text(0)));
      for (int col = 1; col <= 3; ++col)
        sqlite3_bind_text(insert, col + 1, text(col).c_str(), -1, SQLITE_TRANSIENT);
      for (int col = 4; col <= 6; ++col)
        sqlite3_bind_int64(insert, col + 1, std::stoll(text(col)));
      for (int col = 7; col <= 8; ++col) {
        sqlite3_bind_double(insert, col + 1,
                            gridkit::host::ReadNumber(WithoutSeparators(text(col))));
      }
      Check(sqlite3_step(insert), db, "insert");
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Check(sqlite3_close(db), nullptr, "close");
    db = nullptr;
    std::filesystem::rename(work, out);
  } catch (const std::exception& error) {
    if (db) sqlite3_close(db);
    std::filesystem::remove(work);
    std::cerr << "make_sample_db: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
