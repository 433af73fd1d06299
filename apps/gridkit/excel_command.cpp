#include "excel_command.h"

#include "cli_errors.h"
#include "command_line.h"
#include "grid_source.h"
#include "invalid_text_warning.h"
#include "lent_grid.h"
#include "locale_choice.h"
#include "stderr_message_box.h"
#include "usage_text.h"
#include "workbook_export.h"

namespace gridkit::cli {

int RunExcelCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const CommandOptions options(args, {"grid", "csv", "encoding", "sqlite", "query", "head1",
                                      "head2", "locale", "out", "toolkit"});
  if (options.HelpAsked()) {
    out << UsageText();
    return kExitCompleted;
  }
  if (options.Get("out").empty()) throw UsageError("--out FILE.xlsx is required");
  const Toolkit toolkit = ToolkitChosen(options);

  WorkbookExport request;
  request.regional = RegionalSettingsNamed(options.Get("locale"));
  host::FlexGridModel grid = LoadGridFromSource(options);
  request.head1 = options.Get("head1");
  request.head2 = options.Get("head2");
  request.outPath = options.Get("out");
  WarnOfInvalidText(grid, GridSourceName(options), err);
  WarnOfInvalidText(request.head1, "--head1", err);
  WarnOfInvalidText(request.head2, "--head2", err);

  StderrMessageBox messages(err);
  WithLentGrid(toolkit, grid,
               [&](host::FlexGrid& lent) { ExportGridToWorkbook(lent, request, messages); });
  return messages.Count() == 0 ? kExitCompleted : kExitFailed;
}

}  // namespace gridkit::cli
