// SPDX-License-Identifier: MIT
// Class servers by identifier: CreateObject the first time (the server
// loaded, after the unload query has freed it) and later (loaded), and a
// late-bound FlexGridToExcel of the 100,000 x 10 grid (CreateObject,
// SetProperty, CallByName) beside the early-bound call of the same export,
// in one run.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>

#include "bench_grid.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/excel_posting.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/hosting/class_factory.h"
#include "gridkit/hosting/host_objects.h"
#include "gridkit/hosting/late_binding.h"
#include "gridkit/hosting/registry.h"

namespace {

using namespace gridkit;

// The build's servers in a registry of the run's own, and services that
// keep the workbook in memory.
struct Hosting {
  QTemporaryDir home;
  host::ScriptedMessageBox messages;
  engine::InProcessSpreadsheets spreadsheets;
  std::shared_ptr<hosting::HostServices> services = std::make_shared<hosting::HostServices>();

  Hosting() {
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    const hosting::Registry user(hosting::Registry::UserFile());
    const QDir servers(GRIDKIT_SERVERS_BUILD_DIR);
    for (const QString& file : servers.entryList({"*_server.so"})) {
      user.Add(hosting::ServedIdentifiers(servers.filePath(file)), servers.filePath(file));
    }
    services->spreadsheet = spreadsheets.Factory();
    services->messages = &messages;
    hosting::UseHostServices(services);
  }
};

Hosting& Host() {
  static Hosting host;
  return host;
}

void BM_CreateObject_First(benchmark::State& state) {
  Host();
  for (auto _ : state) {
    state.PauseTiming();
    FreeUnusedLibraries();
    state.ResumeTiming();
    delete CreateObject("Pormanta.ExcelPosting");
  }
}

void BM_CreateObject_Later(benchmark::State& state) {
  Host();
  std::unique_ptr<QObject> keep(CreateObject("Pormanta.ExcelPosting"));
  for (auto _ : state)
    delete CreateObject("Pormanta.ExcelPosting");
}

void Check(Hosting& host) {
  if (!host.messages.Shown().empty()) throw std::runtime_error(host.messages.Shown().front().text);
}

void BM_FlexGridToExcel_EarlyBound(benchmark::State& state) {
  Hosting& host = Host();
  for (auto _ : state) {
    sheet::ExcelPosting posting(host.spreadsheets.Factory(), host.messages);
    posting.setArgFG(&bench::Grid().grid);
    posting.FlexGridToExcel("Benchmark", "100,000 rows");
    Check(host);
  }
}

void BM_FlexGridToExcel_LateBound(benchmark::State& state) {
  Hosting& host = Host();
  hosting::FlexGridObject grid(bench::Grid().grid);
  for (auto _ : state) {
    std::unique_ptr<QObject> posting(CreateObject("Pormanta.ExcelPosting"));
    SetProperty(posting.get(), "argFG", QVariant::fromValue<QObject*>(&grid));
    CallByName(posting.get(), "FlexGridToExcel", {"Benchmark", "100,000 rows"});
    Check(host);
  }
}

}  // namespace

BENCHMARK(BM_CreateObject_First)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_CreateObject_Later)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlexGridToExcel_EarlyBound)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);
BENCHMARK(BM_FlexGridToExcel_LateBound)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);
