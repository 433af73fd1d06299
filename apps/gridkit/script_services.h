// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "answering_message_box.h"
#include "gridkit/hosting/host_services.h"

namespace gridkit::cli {

// Where the objects a command line host creates send their work: workbooks
// saved as .xlsx files, message boxes on standard error (answered as the
// command says), the machine's printers with the built-in PDF printer
// writing to pdfPath, the lookup's dialog on the desktop.
struct CommandLineServices {
  std::string workbookPath;  // the first workbook's file; empty: a new file in the temp folder
  std::string pdfPath;
  std::string csvFolder;
  std::string locale;
  BoxAnswer answer = BoxAnswer::Ask;
};

std::shared_ptr<hosting::HostServices> MakeCommandLineServices(const CommandLineServices& request,
                                                               AnswerInput input,
                                                               std::ostream& err);

}  // namespace gridkit::cli
