#include "keys_command.h"

#include <fstream>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

#include "cli_errors.h"
#include "command_line.h"
#include "control_catalogue.h"
#include "gridkit/host/error.h"
#include "input_file.h"
#include "keys_job.h"
#include "stderr_message_box.h"
#include "toolkit_choice.h"
#include "usage_text.h"

namespace gridkit::cli {

namespace {

std::optional<host::PropertyBag> LoadBag(const CommandOptions& options) {
  if (!options.Has("load")) return std::nullopt;
  const std::string path = options.Get("load");
  std::ifstream input = OpenInputFile(path);
  const std::string json{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
  CheckReadCompleted(input, path);
  try {
    return host::PropertyBag::FromJson(json);
  } catch (const host::Error& error) {
    throw InputError(path + ": " + error.Description());
  }
}

}  // namespace

int RunKeysCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  // The control's name comes first; the options follow it.
  const bool named = !args.empty() && !args.front().starts_with("-");
  const CommandOptions options(named ? args.subspan(1) : args,
                               {"load", "save", "keys", "clipboard", "toolkit"}, {"set"},
                               {"design"});
  if (options.HelpAsked()) {
    out << UsageText();
    return kExitCompleted;
  }
  if (!named) throw UsageError("name the control: gridkit keys feskadel ...");
  const CatalogueEntry& entry = CatalogueEntryNamed(args.front());
  if (!options.Has("keys")) throw UsageError("--keys KEYS is required");
  KeysJob job;
  job.entry = &entry;
  job.site = std::string(entry.siteName);
  job.steps = ParseKeyScript(options.Get("keys"));
  job.saved = LoadBag(options);
  if (options.Has("load")) job.loadPath = options.Get("load");
  job.design = options.Has("design");
  if (options.Has("clipboard")) job.clipboard = options.Get("clipboard");
  job.settings = options.GetAll("set");
  if (options.Has("save")) job.savePath = options.Get("save");
  const Toolkit toolkit = ToolkitChosen(options);

  // The log outlives the form, whose control records into it to the end.
  EventLog log;
  StderrMessageBox messages(err);
  const nlohmann::ordered_json report = toolkit == Toolkit::Qt
                                            ? PlayOnWidgets(job, log, messages)
                                            : PlayOnHeadlessForm(job, log, messages);
  out << report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  return messages.Count() == 0 ? kExitCompleted : kExitFailed;
}

}  // namespace gridkit::cli
