// SPDX-License-Identifier: MIT
#pragma once
// The print command's flags read into the report's job options, the answer
// to the landscape questions and the host form's width of "W". A bad value
// is a usage error that names its flag.

#include "answering_message_box.h"
#include "command_line.h"
#include "gridkit/print/report_options.h"

namespace gridkit::cli {

// Every flag absent gives ReportOptions' defaults.
print::ReportOptions ReadReportOptions(const CommandOptions& options);

// --landscape ask|yes|no|cancel, ask by default.
BoxAnswer ReadLandscapeAnswer(const CommandOptions& options);
// The answer to every question a message box asks: ask, yes, no or cancel.
BoxAnswer ReadBoxAnswer(const CommandOptions& options, std::string_view name);

// --host-w-width TWIPS, a positive number; fallback when absent.
double ReadHostWWidth(const CommandOptions& options, double fallback);

}  // namespace gridkit::cli
