#include "grid_source.h"

#include "cli_errors.h"
#include "grid_csv_loader.h"
#include "grid_json_loader.h"
#include "grid_sqlite_loader.h"

namespace gridkit::cli {

engine::MemoryFlexGrid LoadGridFromSource(const CommandOptions& options) {
  const int sources = options.Has("grid") + options.Has("csv") + options.Has("sqlite");
  if (sources != 1) throw UsageError("give exactly one of --grid, --csv or --sqlite");
  if (options.Has("sqlite") != options.Has("query")) {
    throw UsageError("--sqlite and --query go together");
  }
  if (options.Has("encoding") && !options.Has("csv")) {
    throw UsageError("--encoding names the encoding of a --csv file");
  }
  if (options.Has("grid")) return LoadGridJson(options.Get("grid"));
  if (options.Has("csv")) return LoadGridCsv(options.Get("csv"), options.Get("encoding"));
  return LoadGridSqlite(options.Get("sqlite"), options.Get("query"));
}

std::string GridSourceName(const CommandOptions& options) {
  if (options.Has("grid")) return options.Get("grid");
  if (options.Has("csv")) return options.Get("csv");
  return "the query on " + options.Get("sqlite");
}

}  // namespace gridkit::cli
