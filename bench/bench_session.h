#pragma once
// The one Qt application of a benchmark run, with widgets, so that the
// printer benchmarks and the widget benchmarks can share the process.

namespace gridkit::bench {

void EnsureQtApplication();

}  // namespace gridkit::bench
