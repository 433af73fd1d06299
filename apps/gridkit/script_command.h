// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "answering_message_box.h"

namespace gridkit::cli {

// gridkit script FILE.js [--out FILE.xlsx] [--pdf FILE.pdf] [--answer ...]
//   [--csv-folder DIR] [--locale NAME]
int RunScriptCommand(std::span<const std::string> args, AnswerInput input, std::ostream& out,
                     std::ostream& err);

}  // namespace gridkit::cli
