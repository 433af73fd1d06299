// SPDX-License-Identifier: MIT
// The lookup over 32,766 records of 6 fields read from SQLite: genviewfill
// into the headless dialog (the record set read, the grid filled, the
// dialog shown and cancelled), beside a bare QSqlQuery pass reading the same
// values, in one run; and one type-ahead key in txtdata over the full list.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "gridkit/host/testing/headless_window.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/lookup/class1.h"
#include "gridkit/platform/qt/sql_record_set.h"
#include "gridkit/platform/qtwidgets/qt_window_toolkit.h"

namespace {

using namespace gridkit;

constexpr int kRecords = 32766;
const char* const kQuery =
    "SELECT code, name, city, balance, qty, since FROM customers ORDER BY code";

// The database, made once per run in the temporary folder.
const std::string& Database() {
  static const std::string path = [] {
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("gridkit-lookup-bench-" + std::to_string(getpid()) + ".db"))
                                 .string();
    std::filesystem::remove(file);
    {
      QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "lookup-bench-setup");
      db.setDatabaseName(QString::fromStdString(file));
      if (!db.open()) throw std::runtime_error("cannot make the benchmark database");
      QSqlQuery query(db);
      query.exec(
          "CREATE TABLE customers (code VARCHAR(8), name VARCHAR(40), city VARCHAR(20), "
          "balance DOUBLE, qty INTEGER, since DATE)");
      db.transaction();
      query.prepare("INSERT INTO customers VALUES (?, ?, ?, ?, ?, ?)");
      for (int i = 0; i < kRecords; ++i) {
        query.addBindValue(QString("C%1").arg(i, 6, 10, QChar('0')));
        query.addBindValue(QString("CUSTOMER NUMBER %1").arg(i));
        query.addBindValue(QString("City %1").arg(i % 97));
        query.addBindValue(i * 1.25);
        query.addBindValue(i % 1000);
        query.addBindValue(QString("2026-%1-%2")
                               .arg(1 + i % 12, 2, 10, QChar('0'))
                               .arg(1 + i % 28, 2, 10, QChar('0')));
        query.exec();
      }
      db.commit();
      db.close();
    }
    QSqlDatabase::removeDatabase("lookup-bench-setup");
    std::atexit([] {
      std::filesystem::remove((std::filesystem::temp_directory_path() /
                               ("gridkit-lookup-bench-" + std::to_string(getpid()) + ".db")));
    });
    return file;
  }();
  return path;
}

void BM_BareQSqlQueryPass(benchmark::State& state) {
  const std::string& path = Database();
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "lookup-bench-bare");
    db.setDatabaseName(QString::fromStdString(path));
    db.open();
    for (auto _ : state) {
      QSqlQuery query(db);
      query.setForwardOnly(true);
      query.exec(kQuery);
      int64_t values = 0;
      while (query.next()) {
        for (int i = 0; i < 6; ++i) {
          QVariant value = query.value(i);
          benchmark::DoNotOptimize(value);
          ++values;
        }
      }
      if (values != int64_t{kRecords} * 6) throw std::runtime_error("short read");
    }
    db.close();
  }
  QSqlDatabase::removeDatabase("lookup-bench-bare");
  state.counters["records"] = kRecords;
}

// The record set's part of it: the query read into a static cursor.
void BM_SqlRecordSetRead(benchmark::State& state) {
  const std::string& path = Database();
  for (auto _ : state) {
    auto records = qt::SqlRecordSet::FromSqlite(path, kQuery);
    benchmark::DoNotOptimize(records->RecordCount());
  }
  state.counters["records"] = kRecords;
}

void BM_GenViewFillFromSqlite(benchmark::State& state) {
  const std::string& path = Database();
  host::ScriptedMessageBox messages;
  host::HeadlessWindowToolkit toolkit(messages);
  toolkit.setScript(host::ParseWindowScript("{esc}"));
  lookup::Lookup lookup(toolkit);
  for (auto _ : state) {
    auto records = qt::SqlRecordSet::FromSqlite(path, kQuery);
    if (lookup.genviewfill(*records) != "0") throw std::runtime_error("not cancelled");
  }
  state.counters["records"] = kRecords;
}

// A dialog whose modal show runs the benchmark's loop in place of a person.
class TimedWindow : public engine::DialogEngine {
 public:
  TimedWindow(const host::WindowDesign& design, host::MessageBox& messages,
              std::function<void(TimedWindow&)> whileShown)
      : engine::DialogEngine(design, messages), whileShown_(std::move(whileShown)) {}

 protected:
  void RunModal() override {
    whileShown_(*this);
    Press(host::Keystroke{host::key::kEscape, 0, U'\x1b'});
  }
  void EndModal() override {}

 private:
  std::function<void(TimedWindow&)> whileShown_;
};

class TimedToolkit : public host::HeadlessWindowToolkit {
 public:
  TimedToolkit(host::MessageBox& messages, std::function<void(TimedWindow&)> whileShown)
      : HeadlessWindowToolkit(messages), whileShown_(std::move(whileShown)) {}
  std::unique_ptr<host::DialogWindow> NewWindow(const host::WindowDesign& design) override {
    return std::make_unique<TimedWindow>(design, Messages(), whileShown_);
  }

 private:
  std::function<void(TimedWindow&)> whileShown_;
};

// "Z" matches no code, so its search reads every row; the Backspace after
// it empties txtdata again, whose search stops at row 1.
void BM_TypeAheadKeyOver32766Rows(benchmark::State& state) {
  const std::string& path = Database();
  host::ScriptedMessageBox messages;
  TimedToolkit toolkit(messages, [&state](TimedWindow& window) {
    const host::Keystroke z = host::KeyForCharacter('Z');
    const host::Keystroke backspace{host::key::kBack, 0, U'\b'};
    for (auto _ : state) {
      window.Press(z);
      window.Press(backspace);
    }
  });
  lookup::Lookup lookup(toolkit);
  auto records = qt::SqlRecordSet::FromSqlite(path, kQuery);
  lookup.genviewfill(*records);
  state.counters["rows"] = kRecords;
}

}  // namespace

// The same keys to the real Qt dialog, as a person's keys reach it: the
// lookup run with 200 pairs of "Z" and Backspace, less the same lookup run
// with none, per key. Each "Z" searches all the rows, and the dialog
// repaints after each key.
void BM_TypeAheadKeyOnQtDialog(benchmark::State& state) {
  const std::string& path = Database();
  host::ScriptedMessageBox messages;
  qtwidgets::QtWindowToolkit toolkit(messages, host::RegionalSettings::Default());
  lookup::Lookup lookup(toolkit);
  constexpr int kPairs = 200;
  std::string keys;
  for (int i = 0; i < kPairs; ++i)
    keys += "Z{bs}";
  auto timed = [&](const std::string& script) {
    auto records = qt::SqlRecordSet::FromSqlite(path, kQuery);
    toolkit.setScript(host::ParseWindowScript(script + "{esc}"));
    const auto start = std::chrono::steady_clock::now();
    if (lookup.genviewfill(*records) != "0") throw std::runtime_error("not cancelled");
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  };
  for (auto _ : state) {
    const double typed = timed(keys);
    const double bare = timed("");
    state.SetIterationTime((typed - bare) / 1000 / (2 * kPairs));
  }
  state.counters["rows"] = kRecords;
}

BENCHMARK(BM_BareQSqlQueryPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SqlRecordSetRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenViewFillFromSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeAheadKeyOver32766Rows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeAheadKeyOnQtDialog)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(3);
