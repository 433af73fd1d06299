// SPDX-License-Identifier: MIT
#pragma once
// gridkit lookup: runs the lookup's genviewfill on a database query with a
// scripted person, and prints what each call answered and showed as JSON.

#include <ostream>
#include <span>
#include <string>

namespace gridkit::cli {

int RunLookupCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace gridkit::cli
