// SPDX-License-Identifier: MIT
#include "excel_command.h"

#include <optional>

#include "command_line.h"
#include "grid_source.h"
#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/item_grid_loaders.h"
#include "gridkit/apps/common/stderr_message_box.h"
#include "invalid_text_warning.h"
#include "lent_grid.h"
#include "locale_choice.h"
#include "usage_text.h"
#include "workbook_export.h"

namespace gridkit::cli {

namespace {

// The three shapes an export can take; only Flexible is loaded before the export starts.
enum class GridKind { Flexible, Data, List };

// Which kind of grid the options name: a data grid or list view by
// --datagrid, --listview or --sqlite with --as, else a flexible grid.
GridKind KindChosen(const CommandOptions& options) {
  // The bools add as 0 or 1, counting the item-grid source options given.
  const int itemSources = options.Has("datagrid") + options.Has("listview");
  // With neither item source nor --as, the grid is flexible, and --visible-rows has nothing to
  // apply to.
  if (itemSources == 0 && !options.Has("as")) {
    if (options.Has("visible-rows")) throw apps::UsageError("--visible-rows goes with a data grid");
    return GridKind::Flexible;
  }
  // All five sources are counted. "--datagrid a.json --grid b.json" gives 2, and "--as listview"
  // with no source gives 0; both are rejected.
  const int sources =
      itemSources + options.Has("sqlite") + options.Has("grid") + options.Has("csv");
  if (sources != 1) {
    throw apps::UsageError("give exactly one of --grid, --csv, --datagrid, --listview or --sqlite");
  }
  // The default is a data grid unless --listview is given; with --sqlite, --as decides instead.
  GridKind kind = options.Has("listview") ? GridKind::List : GridKind::Data;
  if (options.Has("sqlite")) {
    if (!options.Has("query")) throw apps::UsageError("--sqlite and --query go together");
    // --as must be exactly "datagrid" or "listview"; an absent --as gives "" and is rejected.
    const std::string as = options.Get("as");
    if (as == "listview") {
      kind = GridKind::List;
    } else if (as != "datagrid") {
      throw apps::UsageError("--as takes datagrid or listview, not '" + as + "'");
    }
  } else if (options.Has("as") || options.Has("query")) {
    throw apps::UsageError("--as and --query go with --sqlite");
  }
  if (options.Has("visible-rows") && kind != GridKind::Data) {
    throw apps::UsageError("--visible-rows goes with a data grid");
  }
  // --encoding applies only to a flexible grid read from CSV, so every item-grid kind rejects it.
  if (options.Has("encoding"))
    throw apps::UsageError("--encoding names the encoding of a --csv file");
  return kind;
}

// The source named in invalid-text warnings: the file, or "the query on DB".
std::string ItemSourceName(const CommandOptions& options, std::string_view key) {
  return options.Has("sqlite") ? "the query on " + options.Get("sqlite") : options.Get(key);
}

void ExportDataGrid(const CommandOptions& options, Toolkit toolkit, const WorkbookExport& request,
                    apps::StderrMessageBox& messages, std::ostream& err) {
  // The range is that of a non-negative 16-bit count; "--visible-rows 40000" parses as int32 and
  // is then rejected.
  const int32_t visibleRows = options.GetInteger("visible-rows", apps::kDefaultVisibleRows);
  if (visibleRows < 0 || visibleRows > 32767) {
    throw apps::UsageError("--visible-rows takes 0 to 32767 rows");
  }
  // The SQLite loader always gets a count (the default when absent). The JSON loader gets one only
  // when it was given, otherwise nullopt.
  engine::MemoryDataGrid grid =
      options.Has("sqlite")
          ? apps::LoadDataGridSqlite(options.Get("sqlite"), options.Get("query"), visibleRows)
          : apps::LoadDataGridJson(options.Get("datagrid"), options.Has("visible-rows")
                                                                ? std::optional(visibleRows)
                                                                : std::nullopt);
  WarnOfInvalidText(grid, ItemSourceName(options, "datagrid"), err);
  // The lent grid exists only inside this callback, so the posting is built and run within it.
  WithLentDataGrid(toolkit, grid, [&](host::DataGrid& lent) {
    ExportToWorkbook(request, messages, [&](sheet::ExcelPosting& posting) {
      posting.setArgDG(&lent);
      posting.DataGridToExcel(request.head1, request.head2);
    });
  });
}

void ExportListView(const CommandOptions& options, Toolkit toolkit, const WorkbookExport& request,
                    apps::StderrMessageBox& messages, std::ostream& err) {
  // The loaded view stays alive to the end of the function, outliving the lent view and the
  // export.
  const auto list = options.Has("sqlite")
                        ? apps::LoadListViewSqlite(options.Get("sqlite"), options.Get("query"))
                        : apps::LoadListViewJson(options.Get("listview"));
  WarnOfInvalidText(*list, ItemSourceName(options, "listview"), err);
  WithLentListView(toolkit, *list, [&](host::ListView& lent) {
    ExportToWorkbook(request, messages, [&](sheet::ExcelPosting& posting) {
      posting.setArgLV(&lent);
      posting.ListViewToExcel(request.head1, request.head2);
    });
  });
}

}  // namespace

// Validates the options fully before loading anything. It then exports the chosen grid kind to the
// --out workbook and returns failure if any message was shown.
int RunExcelCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const CommandOptions options(
      args, {"grid", "csv", "encoding", "sqlite", "query", "datagrid", "listview", "as",
             "visible-rows", "head1", "head2", "locale", "out", "toolkit"});
  if (options.HelpAsked()) {
    out << UsageText();
    return apps::kExitCompleted;
  }
  // Checked before any source is read; "--out=" is rejected too.
  if (options.Get("out").empty()) throw apps::UsageError("--out FILE.xlsx is required");
  const Toolkit toolkit = ToolkitChosen(options);
  // KindChosen raises for a bad option mix before any file is opened.
  const GridKind kind = KindChosen(options);

  WorkbookExport request;
  request.regional = RegionalSettingsNamed(options.Get("locale"));
  // Only a flexible grid is loaded here; item grids are loaded inside their export functions.
  std::optional<engine::MemoryFlexGrid> grid;
  if (kind == GridKind::Flexible) {
    grid = LoadGridFromSource(options);
    WarnOfInvalidText(*grid, GridSourceName(options), err);
  }
  request.head1 = options.Get("head1");
  request.head2 = options.Get("head2");
  request.outPath = options.Get("out");
  // Headings are checked after the grid, so their warnings follow the grid's on err.
  WarnOfInvalidText(request.head1, "--head1", err);
  WarnOfInvalidText(request.head2, "--head2", err);

  apps::StderrMessageBox messages(err);
  switch (kind) {
    case GridKind::Data:
      ExportDataGrid(options, toolkit, request, messages, err);
      break;
    case GridKind::List:
      ExportListView(options, toolkit, request, messages, err);
      break;
    case GridKind::Flexible:
      WithLentGrid(toolkit, *grid,
                   [&](host::FlexGrid& lent) { ExportGridToWorkbook(lent, request, messages); });
      break;
  }
  // Any message shown during the export, such as a write error, makes the exit status failed.
  return messages.Count() == 0 ? apps::kExitCompleted : apps::kExitFailed;
}

}  // namespace gridkit::cli
