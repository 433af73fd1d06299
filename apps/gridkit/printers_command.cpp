// SPDX-License-Identifier: MIT
#include "printers_command.h"

#include "command_line.h"
#include "gridkit/apps/common/app_errors.h"
#include "gridkit/platform/qt/gui_session.h"
#include "gridkit/platform/qt/qt_printers.h"
#include "usage_text.h"

namespace gridkit::cli {

int RunPrintersCommand(std::span<const std::string> args, std::ostream& out) {
  // No options besides help are accepted.
  const CommandOptions options(args, {});
  if (options.HelpAsked()) {
    out << UsageText();
    return apps::kExitCompleted;
  }
  // The GUI session is created before the printers are enumerated and outlives the loop that reads
  // them.
  const qt::GuiSession session;
  qt::QtPrinters printers;
  for (int32_t i = 0; i < printers.Count(); ++i) {
    // One device name per line, in the order QtPrinters indexes them.
    out << printers.Item(i).DeviceName() << "\n";
  }
  return apps::kExitCompleted;
}

}  // namespace gridkit::cli
