// SPDX-License-Identifier: MIT
// The benchmarks' main: one Qt application with widgets for the whole run,
// so that the printer, widget and database benchmarks share the process. It
// lives in main, and so goes before Qt's own statics (Qt SQL's among them)
// at exit.

#include <benchmark/benchmark.h>

#include "gridkit/platform/qtwidgets/widget_session.h"

int main(int argc, char** argv) {
  const gridkit::qtwidgets::WidgetSession session;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
