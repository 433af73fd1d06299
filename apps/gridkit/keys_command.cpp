// SPDX-License-Identifier: MIT
#include "keys_command.h"

#include <fstream>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "command_line.h"
#include "control_catalogue.h"
#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/input_file.h"
#include "gridkit/host/error.h"
#include "keys_job.h"
#include "run_errors.h"
#include "toolkit_choice.h"
#include "usage_text.h"

namespace gridkit::cli {

namespace {

// Without --load this returns nullopt; otherwise the whole file is read and parsed as a property
// bag, and a host::Error from parsing becomes an InputError prefixed with the path.
std::optional<host::PropertyBag> LoadBag(const CommandOptions& options) {
  if (!options.Has("load")) return std::nullopt;
  const std::string path = options.Get("load");
  std::ifstream input = apps::OpenInputFile(path);
  const std::string json{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
  apps::CheckReadCompleted(input, path);
  try {
    return host::PropertyBag::FromJson(json);
  } catch (const host::Error& error) {
    throw apps::InputError(path + ": " + error.Description());
  }
}

}  // namespace

// A size on the command line: whole twips, not negative.
std::optional<int32_t> SizeOption(const CommandOptions& options, std::string_view name) {
  // An absent option gives nullopt; zero is accepted, while -1 fails as a usage error naming the
  // option.
  if (!options.Has(name)) return std::nullopt;
  const int32_t twips = options.GetInteger(name);
  if (twips < 0) throw apps::UsageError("--" + std::string(name) + " must not be negative");
  return twips;
}

int RunKeysCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  // The control's name comes first; the options follow it.
  const bool named = !args.empty() && !args.front().starts_with("-");
  // When the first argument starts with "-", the whole list goes to the options, so --help still
  // works without a control name. set, call and get are read below with GetAll, and design only
  // with Has.
  const CommandOptions options(
      named ? args.subspan(1) : args,
      {"load", "save", "keys", "clipboard", "toolkit", "width", "height", "png"},
      {"set", "call", "get"}, {"design"});
  if (options.HelpAsked()) {
    out << UsageText();
    return apps::kExitCompleted;
  }
  if (!named) throw apps::UsageError("name the control: gridkit keys feskadel ...");
  // The site name is copied out of the catalogue entry so the job owns its own string.
  const CatalogueEntry& entry = CatalogueEntryNamed(args.front());
  KeysJob job;
  job.entry = &entry;
  job.site = std::string(entry.siteName);
  job.steps = ParseKeyScript(options.Get("keys"));
  job.saved = LoadBag(options);
  if (options.Has("load")) job.loadPath = options.Get("load");
  job.design = options.Has("design");
  if (options.Has("clipboard")) job.clipboard = options.Get("clipboard");
  job.size = {SizeOption(options, "width"), SizeOption(options, "height")};
  job.settings = options.GetAll("set");
  // A setting needs an "=" that is not its first character: "Width=100" and "Width=" pass, "=100"
  // and "Width" fail.
  for (const std::string& setting : job.settings) {
    if (setting.find('=') == std::string::npos || setting.starts_with("=")) {
      throw apps::UsageError("--set needs NAME=VALUE, not '" + setting + "'");
    }
  }
  job.calls = options.GetAll("call");
  for (const std::string& call : job.calls) {
    // A call may leave out its argument, but its name may not be empty.
    if (call.empty() || call.starts_with("="))
      throw apps::UsageError("--call needs NAME or NAME=ARG");
  }
  job.gets = options.GetAll("get");
  if (options.Has("save")) job.savePath = options.Get("save");
  // widgets: the real window with the control's Qt widget, for keys only.
  job.qtFace = options.Has("toolkit") && options.Get("toolkit") == "widgets";
  // "widgets" forces the Qt path; any other toolkit value is decided by ToolkitChosen.
  const Toolkit toolkit = job.qtFace ? Toolkit::Qt : ToolkitChosen(options);
  if (options.Has("png")) {
    // Checked after the toolkit is settled, so --toolkit widgets also allows --png.
    if (toolkit != Toolkit::Qt) throw apps::UsageError("--png needs --toolkit qt or widgets");
    job.pngPath = options.Get("png");
  }

  // The log outlives the form, whose control records into it to the end.
  EventLog log;
  RunErrors errors(err);
  // The report is printed whatever went wrong while playing; only the exit status tells whether
  // errors recorded a failure.
  const nlohmann::ordered_json report = toolkit == Toolkit::Qt
                                            ? PlayOnWidgets(job, log, errors)
                                            : PlayOnHeadlessForm(job, log, errors);
  // error_handler_t::replace writes any invalid UTF-8 in the report as U+FFFD instead of making
  // dump throw; the report is indented by 2 spaces.
  out << report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  return errors.Any() ? apps::kExitFailed : apps::kExitCompleted;
}

}  // namespace gridkit::cli
