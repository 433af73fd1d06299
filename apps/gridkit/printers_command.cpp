#include "printers_command.h"

#include "cli_errors.h"
#include "command_line.h"
#include "gridkit/platform/qt/gui_session.h"
#include "gridkit/platform/qt/qt_printers.h"
#include "usage_text.h"

namespace gridkit::cli {

int RunPrintersCommand(std::span<const std::string> args, std::ostream& out) {
  const CommandOptions options(args, {});
  if (options.HelpAsked()) {
    out << UsageText();
    return kExitCompleted;
  }
  const platform::GuiSession session;
  platform::QtPrinters printers;
  for (int32_t i = 0; i < printers.Count(); ++i) {
    out << printers.Item(i).DeviceName() << "\n";
  }
  return kExitCompleted;
}

}  // namespace gridkit::cli
