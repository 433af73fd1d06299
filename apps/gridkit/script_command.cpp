// SPDX-License-Identifier: MIT
#include "script_command.h"

#include <fstream>
#include <iterator>

#include "command_line.h"
#include "command_operands.h"
#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/input_file.h"
#include "gridkit/hosting/host_services.h"
#include "gridkit/platform/qtwidgets/widget_session.h"
#include "report_flags.h"
#include "script_host.h"
#include "script_services.h"
#include "usage_text.h"

namespace gridkit::cli {

// Runs the script command from start to end: it splits the arguments and reads the whole FILE.js,
// puts the host services in place, runs the script and then takes the services away again. It
// returns kExitCompleted on help or on success and kExitFailed when the script ends in an uncaught
// error. A wrong operand count or an unreadable file leaves as a thrown error.
int RunScriptCommand(std::span<const std::string> args, AnswerInput input, std::ostream& out,
                     std::ostream& err) {
  const CommandOperands split = SplitOperands(args);
  // The names listed here are the script command's options. Each must match the script line of
  // UsageText, so a new option belongs in both places.
  const CommandOptions options(split.options, {"out", "pdf", "answer", "csv-folder", "locale"});
  if (options.HelpAsked()) {
    out << UsageText();
    return apps::kExitCompleted;
  }
  // Exactly one operand is taken. Zero operands, or a second file name, both raise UsageError.
  if (split.operands.size() != 1) throw apps::UsageError("script takes one FILE.js");
  const std::string& file = split.operands.front();
  std::ifstream stream = apps::OpenInputFile(file);
  // Reads the stream to its end into one string before any check, so a read that stops early is
  // found only by CheckReadCompleted on the next line.
  const std::string source((std::istreambuf_iterator<char>(stream)),
                           std::istreambuf_iterator<char>());
  apps::CheckReadCompleted(stream, file);

  CommandLineServices request;
  request.workbookPath = options.Get("out");
  request.pdfPath = options.Get("pdf");
  request.csvFolder = options.Get("csv-folder");
  request.locale = options.Get("locale");
  request.answer = ReadBoxAnswer(options, "answer");
  // Declared before the services and the script run so that it outlives both, being destroyed only
  // at the end of the function.
  const qtwidgets::WidgetSession session;
  // Objects the script creates reach the spreadsheet, message boxes, printers and the rest through
  // this installation, so it must come before RunScript. The call two lines down removes them once
  // the script is done.
  hosting::UseHostServices(MakeCommandLineServices(request, input, err));
  const bool completed = RunScript(source, file, out, err);
  hosting::UseHostServices(nullptr);
  return completed ? apps::kExitCompleted : apps::kExitFailed;
}

}  // namespace gridkit::cli
