// SPDX-License-Identifier: MIT
#include "grid_source.h"

#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/grid_csv_loader.h"
#include "gridkit/apps/common/grid_json_loader.h"
#include "gridkit/apps/common/grid_sqlite_loader.h"

namespace gridkit::cli {

// The option combination is checked before any load: exactly one source (the bools are summed, so
// --grid with --csv gives 2), --sqlite and --query both or neither, and --encoding only with
// --csv. The order of these checks decides which usage message a wrong command line gets; the
// first source present then picks the loader.
engine::MemoryFlexGrid LoadGridFromSource(const CommandOptions& options) {
  const int sources = options.Has("grid") + options.Has("csv") + options.Has("sqlite");
  if (sources != 1) throw apps::UsageError("give exactly one of --grid, --csv or --sqlite");
  if (options.Has("sqlite") != options.Has("query")) {
    throw apps::UsageError("--sqlite and --query go together");
  }
  if (options.Has("encoding") && !options.Has("csv")) {
    throw apps::UsageError("--encoding names the encoding of a --csv file");
  }
  if (options.Has("grid")) return apps::LoadGridJson(options.Get("grid"));
  if (options.Has("csv")) return apps::LoadGridCsv(options.Get("csv"), options.Get("encoding"));
  return apps::LoadGridSqlite(options.Get("sqlite"), options.Get("query"));
}

// Tests the options in the same order as LoadGridFromSource, so the name matches the source that
// was loaded; with neither --grid nor --csv it names the database.
std::string GridSourceName(const CommandOptions& options) {
  if (options.Has("grid")) return options.Get("grid");
  if (options.Has("csv")) return options.Get("csv");
  return "the query on " + options.Get("sqlite");
}

}  // namespace gridkit::cli
