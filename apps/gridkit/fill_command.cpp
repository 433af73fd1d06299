// SPDX-License-Identifier: MIT
#include "fill_command.h"

#include <optional>

#include "command_line.h"
#include "grid_source.h"
#include "gridkit/apps/common/app_errors.h"
#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/export/ostravin/cls_ostravin.h"
#include "gridkit/host/error.h"
#include "gridkit/host/testing/recording_screen.h"
#include "gridkit/platform/qt/cell_text_measure.h"
#include "gridkit/platform/qt/gui_session.h"
#include "gridkit/platform/xlsx/xlsx_save.h"
#include "invalid_text_warning.h"
#include "lent_grid.h"
#include "locale_choice.h"
#include "usage_text.h"

namespace gridkit::cli {

// Checks run in order: help first, then the required --out, then the toolkit and the source, so a
// usage error is raised before any input file is opened. Usage and input errors leave as
// exceptions; only a host::Error raised during the fill is printed here and turns into
// kExitFailed.
int RunFillCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const CommandOptions options(
      args, {"grid", "csv", "encoding", "sqlite", "query", "locale", "out", "toolkit"});
  if (options.HelpAsked()) {
    out << UsageText();
    return apps::kExitCompleted;
  }
  if (options.Get("out").empty()) throw apps::UsageError("--out FILE.xlsx is required");
  const Toolkit toolkit = ToolkitChosen(options);
  engine::MemoryFlexGrid grid = LoadGridFromSource(options);
  WarnOfInvalidText(grid, GridSourceName(options), err);

  // The columns are fitted to their texts in real fonts, which need a Qt
  // GUI application (the Qt toolkit brings its own).
  std::optional<qt::GuiSession> fonts;
  // Only the headless toolkit needs a session opened here; the optional keeps it alive until the
  // function returns, past the fill that measures texts.
  if (toolkit == Toolkit::Headless) fonts.emplace();
  engine::InProcessOptions spreadsheetOptions;
  spreadsheetOptions.regional = RegionalSettingsNamed(options.Get("locale"));
  spreadsheetOptions.measure = qt::CellTextMeasure();
  engine::InProcessSpreadsheets spreadsheet(spreadsheetOptions,
                                            xlsx::SaveOnShow(options.Get("out")));
  host::RecordingScreen screen;
  sheet::ClsOstravin fill(spreadsheet.Factory(), screen);
  try {
    // The grid is lent to the fill only for this call, in the form the chosen toolkit needs; a
    // host::Error prints as, for example, "gridkit: Error 5 - description".
    WithLentGrid(toolkit, grid, [&](host::FlexGrid& lent) { fill.UpdateGridToExcel(&lent); });
  } catch (const host::Error& error) {
    err << "gridkit: Error " << error.Number() << " - " << error.Description() << "\n";
    return apps::kExitFailed;
  }
  // The output path is echoed only when the fill completed.
  out << options.Get("out") << "\n";
  return apps::kExitCompleted;
}

}  // namespace gridkit::cli
