// SPDX-License-Identifier: MIT
#include "lookup_command.h"

#include <QGuiApplication>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "command_line.h"
#include "gridkit/apps/common/app_errors.h"
#include "gridkit/host/error.h"
#include "gridkit/host/testing/headless_window.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/lookup/class1.h"
#include "gridkit/platform/qt/sql_record_set.h"
#include "gridkit/platform/qtwidgets/qt_window_toolkit.h"
#include "gridkit/platform/qtwidgets/widget_session.h"
#include "locale_choice.h"
#include "toolkit_choice.h"
#include "usage_text.h"

namespace gridkit::cli {

namespace {

using Json = nlohmann::ordered_json;

// Each icon maps to the lowercase word that the report prints. None, and any value outside the
// cases, gives "none".
const char* IconName(host::MsgIcon icon) {
  switch (icon) {
    case host::MsgIcon::Critical:
      return "critical";
    case host::MsgIcon::Question:
      return "question";
    case host::MsgIcon::Exclamation:
      return "exclamation";
    case host::MsgIcon::Information:
      return "information";
    case host::MsgIcon::None:
      break;
  }
  return "none";
}

// Any unlisted value falls back to "ok", the same word as OKOnly.
const char* ButtonsName(host::MsgButtons buttons) {
  switch (buttons) {
    case host::MsgButtons::OKOnly:
      return "ok";
    case host::MsgButtons::OKCancel:
      return "ok-cancel";
    case host::MsgButtons::AbortRetryIgnore:
      return "abort-retry-ignore";
    case host::MsgButtons::YesNoCancel:
      return "yes-no-cancel";
    case host::MsgButtons::YesNo:
      return "yes-no";
    case host::MsgButtons::RetryCancel:
      return "retry-cancel";
  }
  return "ok";
}

lookup::GenViewFillOptions OptionsOf(const CommandOptions& options) {
  lookup::GenViewFillOptions o;
  // Retfldno is range-checked before it narrows to int16_t, so 40000 raises a UsageError instead
  // of wrapping.
  const int32_t retfldno = options.GetInteger("retfldno");
  if (retfldno < INT16_MIN || retfldno > INT16_MAX)
    throw apps::UsageError("--retfldno must fit 16 bits, not " + std::to_string(retfldno));
  o.Retfldno = static_cast<int16_t>(retfldno);
  o.frmcap = options.Get("frmcap");
  o.Gridwidth = options.GetInteger("gridwidth");
  o.Gridleft = options.GetInteger("gridleft");
  o.Retfldno2 = options.GetInteger("retfldno2");
  o.Retfldno3 = options.GetInteger("retfldno3");
  o.Setwidcol1 = options.GetInteger("setwidcol1");
  o.Sizwidcol1 = options.GetInteger("sizwidcol1");
  o.Setwidcol2 = options.GetInteger("setwidcol2");
  o.Sizwidcol2 = options.GetInteger("sizwidcol2");
  o.Settextno1 = options.GetInteger("settextno1");
  o.Settextno2 = options.GetInteger("settextno2");
  o.Msgreq = options.Get("msgreq");
  return o;
}

std::unique_ptr<qt::SqlRecordSet> OpenRecordSet(const CommandOptions& options) {
  // Exactly one of --sqlite and --postgres must be given. Both or neither make the two Has results
  // equal, which raises.
  if (options.Has("sqlite") == options.Has("postgres"))
    throw apps::UsageError("give the database as --sqlite DB or --postgres CONNINFO");
  if (!options.Has("query")) throw apps::UsageError("--query SQL is required");
  const std::string sql = options.Get("query");
  // A failure to open the database or run the query is bad input rather than a usage error, and
  // carries the database's own description.
  try {
    if (options.Has("sqlite")) return qt::SqlRecordSet::FromSqlite(options.Get("sqlite"), sql);
    return qt::SqlRecordSet::FromPostgres(options.Get("postgres"), sql);
  } catch (const host::Error& error) {
    throw apps::InputError(error.Description());
  }
}

// What the call answered and what the window showed at its end: as it
// stands when it is still loaded (an empty list), else as it was unloaded.
Json CallReport(const std::optional<std::string>& result, const host::Error* error,
                lookup::Lookup& lookup, const std::vector<host::ShownMessage>& shown,
                size_t firstMessage) {
  // dynamic_cast on a reference throws std::bad_cast when the window is not a DialogEngine.
  auto& window = dynamic_cast<engine::DialogEngine&>(lookup.Dialog().Window());
  // A loaded window is read as it stands. An unloaded one gives its last unload snapshot, which
  // the toolkit keeps because setKeepUnloadSnapshots was set, or the current snapshot when none
  // was kept.
  const host::WindowSnapshot snapshot =
      window.Loaded() ? window.Snapshot() : window.LastUnloaded().value_or(window.Snapshot());
  Json report;
  report["result"] = result ? Json(*result) : Json(nullptr);
  const host::GridSnapshot empty;
  // When the window shows no grid, a default-built GridSnapshot is reported, so row, topRow,
  // columns and cells print its defaults.
  const host::GridSnapshot& grid = snapshot.grids.empty() ? empty : snapshot.grids.front();
  report["row"] = grid.row;
  report["topRow"] = grid.topRow;
  report["caption"] = snapshot.caption;
  report["height"] = snapshot.height;
  report["width"] = snapshot.width;
  report["left"] = snapshot.left;
  report["lbstext"] = snapshot.LabelCaption("lbstext");
  report["lbstext2"] = snapshot.LabelCaption("lbstext2");
  Json columns = Json::array();
  // Row 0 of the cells supplies each column's header; with no cells the header is empty.
  for (int32_t c = 0; c < grid.cols; ++c) {
    const auto i = static_cast<size_t>(c);
    columns.push_back({{"header", grid.cells.empty() ? "" : grid.cells[0][i]},
                       {"width", grid.colWidths[i]},
                       {"alignment", grid.colAlignments[i]}});
  }
  report["columns"] = columns;
  report["rows"] = grid.rows;
  report["grid"] = grid.cells;
  Json messages = Json::array();
  // Only the messages shown since firstMessage belong to this call, so each report lists its own
  // messages.
  for (size_t i = firstMessage; i < shown.size(); ++i) {
    messages.push_back({{"text", shown[i].text},
                        {"title", shown[i].title},
                        {"icon", IconName(shown[i].icon)},
                        {"buttons", ButtonsName(shown[i].buttons)}});
  }
  report["messages"] = messages;
  report["error"] = error ? Json{{"number", error->Number()}, {"description", error->Description()}}
                          : Json(nullptr);
  return report;
}

}  // namespace

int RunLookupCommand(std::span<const std::string> args, std::ostream& out, std::ostream& /*err*/) {
  const CommandOptions options(
      args, {"sqlite",     "postgres",   "query",      "retfldno",   "frmcap",
             "gridwidth",  "gridleft",   "retfldno2",  "retfldno3",  "setwidcol1",
             "sizwidcol1", "setwidcol2", "sizwidcol2", "settextno1", "settextno2",
             "msgreq",     "calls",      "toolkit",    "keys",       "locale"},
      {}, {"count-unknown"});
  if (options.HelpAsked()) {
    out << UsageText();
    return apps::kExitCompleted;
  }
  const lookup::GenViewFillOptions fill = OptionsOf(options);
  // --calls defaults to 1 and must lie in the range 1 to 1000.
  const int32_t calls = options.GetInteger("calls", 1);
  if (calls < 1 || calls > 1000) throw apps::UsageError("--calls must be 1 to 1000");
  std::vector<host::WindowAction> script;
  // A key script that does not parse is a usage error carrying the parser's description.
  try {
    script = host::ParseWindowScript(options.Get("keys"));
  } catch (const host::Error& error) {
    throw apps::UsageError(error.Description());
  }
  const Toolkit chosen = ToolkitChosen(options);
  // Both toolkits show the grid in the same settings: the machine's, or
  // those --locale names.
  const host::RegionalSettings regional = RegionalSettingsNamed(options.Get("locale"));
  std::unique_ptr<qt::SqlRecordSet> records = OpenRecordSet(options);
  records->setCountUnknown(options.Has("count-unknown"));

  // The boxes are recorded for the report, and answered with their first button.
  host::ScriptedMessageBox messages;
  std::optional<qtwidgets::WidgetSession> session;
  std::unique_ptr<host::WindowToolkit> toolkit;
  // The WidgetSession is started before the Qt toolkit. Because session is declared before
  // toolkit, it is also destroyed after it.
  if (chosen == Toolkit::Qt) {
    session.emplace();
    auto qtToolkit = std::make_unique<qtwidgets::QtWindowToolkit>(messages, regional);
    qtToolkit->setKeepUnloadSnapshots(true);
    // Offscreen, nobody could answer the dialog: a missing script is an empty one.
    const bool person = QGuiApplication::platformName() != "offscreen" && !options.Has("keys");
    // On a real display with no --keys, a person answers the dialog and no script is set.
    // Otherwise the parsed script drives the dialog.
    if (!person) qtToolkit->setScript(script);
    toolkit = std::move(qtToolkit);
  } else {
    auto headless = std::make_unique<host::HeadlessWindowToolkit>(messages, regional);
    headless->setKeepUnloadSnapshots(true);
    // The headless toolkit always gets the script, even an empty one.
    headless->setScript(script);
    toolkit = std::move(headless);
  }
  lookup::Lookup lookup(*toolkit);

  Json reports = Json::array();
  int status = apps::kExitCompleted;
  // Each call notes the message count before it runs. The first failing call is reported with its
  // error, sets the failed status and stops the loop.
  for (int32_t call = 0; call < calls; ++call) {
    const size_t firstMessage = messages.Shown().size();
    try {
      const std::string result = lookup.genviewfill(*records, fill);
      reports.push_back(CallReport(result, nullptr, lookup, messages.Shown(), firstMessage));
    } catch (const host::Error& error) {
      reports.push_back(CallReport(std::nullopt, &error, lookup, messages.Shown(), firstMessage));
      status = apps::kExitFailed;
      break;
    }
  }
  // Without --calls a single report object is printed rather than an array; reports holds at least
  // one entry because calls is at least 1. Invalid UTF-8 is replaced in the dump instead of
  // throwing.
  const Json& printed = options.Has("calls") ? reports : reports.front();
  out << printed.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
  return status;
}

}  // namespace gridkit::cli
