// SPDX-License-Identifier: MIT
// FlexGridToCsv of the 100,000 x 10 bench grid, beside Python's csv module
// writing the same rows in the same run (the target: at least as fast). The
// spreadsheet that opens the file is a stand-in that opens nothing, so that
// the file's writing is measured alone; BM_FlexGridToCsvOpened adds the
// in-memory spreadsheet reading it back.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "bench_grid.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/nastrelle/flex_grid_to_csv_posting.h"
#include "gridkit/host/testing/scripted_message_box.h"

namespace {

using namespace gridkit;
using namespace gridkit::bench;

std::string Folder() {
  static const std::string folder = [] {
    const auto path =
        std::filesystem::temp_directory_path() / ("gridkit-bench-csv-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path.string();
  }();
  return folder;
}

// A spreadsheet that opens files without reading them.
class NoSpreadsheet : public host::SpreadsheetApplication {
 public:
  host::Workbooks& Workbooks() override { return books_; }
  host::Windows& Windows() override { return application_.Windows(); }
  bool Visible() const override { return visible_; }
  void setVisible(bool visible) override { visible_ = visible; }

 private:
  class Books : public host::Workbooks {
   public:
    explicit Books(host::Workbooks& real) : real_(real) {}
    int32_t Count() const override { return real_.Count(); }
    host::Workbook& Add() override { return real_.Add(); }
    host::Workbook& Open(std::string_view) override { return Add(); }
    host::Workbook& Item(int32_t index) override { return real_.Item(index); }
    host::Workbook& Item(std::string_view name) override { return real_.Item(name); }

   private:
    host::Workbooks& real_;
  };

  engine::InProcessApplication application_{{}, {}};
  Books books_{application_.Workbooks()};
  bool visible_ = false;
};

void WriteCsv(benchmark::State& state, const host::SpreadsheetFactory& factory) {
  host::ScriptedMessageBox boxes;
  csv::FlexGridToCsvPosting posting(factory, boxes);
  posting.setOutputFolder(Folder());
  posting.setArgFG(&Grid().grid);
  for (auto _ : state) {
    posting.FlexGridToCsv("Benchmark", "100,000 rows");
    if (!boxes.Shown().empty()) throw std::runtime_error(boxes.Shown().front().text);
  }
  state.counters["MiB"] =
      static_cast<double>(std::filesystem::file_size(posting.FilePath())) / (1 << 20);
}

void BM_FlexGridToCsv(benchmark::State& state) {
  Grid();
  WriteCsv(state, [] { return std::make_shared<NoSpreadsheet>(); });
}

void BM_FlexGridToCsvOpened(benchmark::State& state) {
  Grid();
  engine::InProcessSpreadsheets spreadsheets;
  WriteCsv(state, spreadsheets.Factory());
}

// Python builds the same rows, then times only csv.writer writing them; the
// file must be byte for byte the one gridkit wrote.
constexpr const char* kPythonCsv = R"(
import csv, sys, time
rows = [["Benchmark"], ["100,000 rows"], ["Column %d" % (c + 1) for c in range(10)]]
for r in range(1, 100001):
    row = []
    for c in range(10):
        k = c % 4
        if k == 0: row.append(str((r * 7919 + c) % 100000))
        elif k == 1: row.append("%d.%02d" % ((r * 31 + c) % 10000, r % 100))
        elif k == 2: row.append("%d/%d/%d" % (1 + r % 28, 1 + (r // 28) % 12, 2000 + r % 25))
        else: row.append("Item %d-%d" % (r, c))
    rows.append(row)
start = time.perf_counter()
with open(sys.argv[1], "w", newline="", encoding="utf-8") as f:
    csv.writer(f).writerows(rows)
print(time.perf_counter() - start)
)";

void BM_PythonCsvWriter(benchmark::State& state) {
  const std::string script = Folder() + "/write.py";
  const std::string out = Folder() + "/python.csv";
  std::ofstream(script) << kPythonCsv;
  for (auto _ : state) {
    FILE* python = popen(("/usr/bin/python3 " + script + " " + out).c_str(), "r");
    if (python == nullptr) throw std::runtime_error("cannot run python3");
    std::array<char, 64> line{};
    const bool read = std::fgets(line.data(), line.size(), python) != nullptr;
    if (pclose(python) != 0 || !read) throw std::runtime_error("python3 failed");
    state.SetIterationTime(std::stod(line.data()));
  }
  // The heading lines are quoted alike: "100,000 rows" holds a comma.
  const std::string ours = Folder() + "/FlexGrid.Csv";
  auto bytes = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  if (std::filesystem::exists(ours)) {
    state.counters["same_bytes"] = bytes(ours) == bytes(out) ? 1 : 0;
  }
}

BENCHMARK(BM_FlexGridToCsv)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FlexGridToCsvOpened)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PythonCsvWriter)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace
