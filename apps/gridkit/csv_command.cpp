// SPDX-License-Identifier: MIT
#include "csv_command.h"

#include <filesystem>

#include "command_line.h"
#include "grid_source.h"
#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/stderr_message_box.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/nastrelle/flex_grid_to_csv_posting.h"
#include "gridkit/platform/xlsx/xlsx_save.h"
#include "invalid_text_warning.h"
#include "lent_grid.h"
#include "locale_choice.h"
#include "usage_text.h"

namespace gridkit::cli {

namespace {

// The name of the workbook saved in the posting's output folder when --open is given.
constexpr const char* kOpenedWorkbookName = "FlexGrid.xlsx";

}  // namespace

// Loads the grid, warns of invalid text, then posts it to CSV through a grid lent by the chosen
// toolkit. Any message shown counts as failure; otherwise the CSV path is printed, and with --open
// the workbook path as well.
int RunCsvCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const CommandOptions options(args,
                               {"grid", "csv", "encoding", "sqlite", "query", "head1", "head2",
                                "out-dir", "locale", "toolkit"},
                               {}, {"open"});
  if (options.HelpAsked()) {
    out << UsageText();
    return apps::kExitCompleted;
  }
  // "--out-dir=" gives an empty value, which is rejected; an absent option leaves the posting's
  // own folder.
  if (options.Has("out-dir") && options.Get("out-dir").empty()) {
    throw apps::UsageError("--out-dir needs a folder name");
  }
  const Toolkit toolkit = ToolkitChosen(options);
  engine::MemoryFlexGrid grid = LoadGridFromSource(options);
  // Warnings go to err and do not stop the export.
  WarnOfInvalidText(grid, GridSourceName(options), err, "the CSV file");
  WarnOfInvalidText(options.Get("head1"), "--head1", err, "the CSV file");
  WarnOfInvalidText(options.Get("head2"), "--head2", err, "the CSV file");

  engine::InProcessOptions spreadsheetOptions;
  spreadsheetOptions.regional = RegionalSettingsNamed(options.Get("locale"));
  // The opened file shows in the spreadsheet; here showing it saves it as a
  // workbook beside the file.
  const bool open = options.Has("open");
  // Captured by reference in the show callback, so the callback reads whatever value is assigned
  // below when the folder is settled.
  std::string workbookPath;
  engine::InProcessSpreadsheets spreadsheet(spreadsheetOptions,
                                            [&](engine::InProcessApplication& app) {
                                              if (open) xlsx::SaveOnShow(workbookPath)(app);
                                            });
  apps::StderrMessageBox messages(err);
  csv::FlexGridToCsvPosting posting(spreadsheet.Factory(), messages);
  if (options.Has("out-dir")) {
    // A relative --out-dir is resolved against the current directory here.
    posting.setOutputFolder(std::filesystem::absolute(options.Get("out-dir")).string());
  }
  // Computed after setOutputFolder, so the workbook follows --out-dir.
  workbookPath = (std::filesystem::path(posting.OutputFolder()) / kOpenedWorkbookName).string();

  WithLentGrid(toolkit, grid, [&](host::FlexGrid& lent) {
    // The posting holds a pointer to lent, which exists only inside this callback, so the posting
    // runs here.
    posting.setArgFG(&lent);
    posting.FlexGridToCsv(options.Get("head1"), options.Get("head2"));
  });
  // On failure no path is printed.
  if (messages.Count() != 0) return apps::kExitFailed;
  out << posting.FilePath() << "\n";
  if (open) out << workbookPath << "\n";
  return apps::kExitCompleted;
}

}  // namespace gridkit::cli
