// SPDX-License-Identifier: MIT
// gridkit: the command-line host of the kit. It loads a grid, lends it to a
// component and runs one job (an export, a CSV file, a sheet fill, a printed
// report), lists the
// printers, or plays keys to a control on a form.

#include <unistd.h>

#include <clocale>
#include <csignal>
#include <exception>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "class_commands.h"
#include "csv_command.h"
#include "demo_command.h"
#include "excel_command.h"
#include "fill_command.h"
#include "gridkit/apps/common/app_errors.h"
#include "gridkit/host/file/work_file.h"
#include "gridkit/version.h"
#include "keys_command.h"
#include "lookup_command.h"
#include "print_command.h"
#include "printers_command.h"
#include "script_command.h"
#include "usage_text.h"

namespace {

using namespace gridkit::cli;
namespace apps = gridkit::apps;

int Dispatch(const std::vector<std::string>& args) {
  if (args.empty()) throw apps::UsageError("no command given");
  const std::string& command = args.front();
  const std::span<const std::string> rest(args.begin() + 1, args.end());
  if (command == "excel") return RunExcelCommand(rest, std::cout, std::cerr);
  if (command == "csv") return RunCsvCommand(rest, std::cout, std::cerr);
  if (command == "fill") return RunFillCommand(rest, std::cout, std::cerr);
  if (command == "demo") return RunDemoCommand(rest, std::cout, std::cerr);
  if (command == "keys") return RunKeysCommand(rest, std::cout, std::cerr);
  if (command == "lookup") return RunLookupCommand(rest, std::cout, std::cerr);
  if (command == "print") {
    return RunPrintCommand(rest, {std::cin, isatty(STDIN_FILENO) != 0}, std::cout, std::cerr);
  }
  if (command == "printers") return RunPrintersCommand(rest, std::cout);
  if (command == "register") return RunRegisterCommand(rest, std::cout);
  if (command == "unregister") return RunUnregisterCommand(rest, std::cout);
  if (command == "classes") return RunClassesCommand(rest, std::cout);
  if (command == "typelib") return RunTypelibCommand(rest, std::cout, std::cerr);
  if (command == "script") {
    return RunScriptCommand(rest, {std::cin, isatty(STDIN_FILENO) != 0}, std::cout, std::cerr);
  }
  if (command == "--version") {
    std::cout << "gridkit " << GRIDKIT_VERSION_STRING << "\n";
    return apps::kExitCompleted;
  }
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << UsageText();
    return apps::kExitCompleted;
  }
  throw apps::UsageError("unknown command '" + command + "'");
}

// Ctrl-C, a terminal that closes, a kill: the file being written is removed,
// then the process ends as the signal would have ended it.
void RemoveWorkFilesAndEnd(int signal) {
  gridkit::host::RemoveWorkFilesOnSignal();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void HandleSignals() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP})
    std::signal(signal, RemoveWorkFilesAndEnd);
  // Past a file-size limit a write fails (EFBIG), which the writers report,
  // instead of ending the process with the file half written.
  std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

int main(int argc, char** argv) {
  HandleSignals();
  // Run under the user's locale, as a desktop host does (a Qt application
  // sets it at start): the kit's own conversions must not depend on it.
  std::setlocale(LC_ALL, "");
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return Dispatch(args);
  } catch (const apps::UsageError& error) {
    std::cerr << "gridkit: " << error.what() << "\n\n" << UsageText();
    return apps::kExitBadInput;
  } catch (const apps::InputError& error) {
    std::cerr << "gridkit: " << error.what() << "\n";
    return apps::kExitBadInput;
  } catch (const std::exception& error) {
    std::cerr << "gridkit: " << error.what() << "\n";
    return apps::kExitFailed;
  }
}
