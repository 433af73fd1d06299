// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>

namespace gridkit::cli {

// Runs a JavaScript host (Qt's QJSEngine) over the kit's classes: the
// script finds CreateObject, the global class Class1, Grid, ListView,
// DataGrid and RecordSet (from the command line's JSON and SQLite
// descriptions), Font, a HostForm to lend as ActFrm, and print. Objects are
// made with the host services set beforehand. Returns false, with the
// error's place, number and text on err, when the script ends in an
// uncaught error.
bool RunScript(const std::string& source, const std::string& fileName, std::ostream& out,
               std::ostream& err);

}  // namespace gridkit::cli
