// SPDX-License-Identifier: MIT
#include "desktop_options.h"

#include <regex>
#include <stdexcept>

namespace gridkit::desktop {

// Options may come in any order. A repeated value flag keeps its last value, and the script steps
// stay in command-line order, which is the order RunScript follows.
DesktopOptions ParseDesktopOptions(std::span<const std::string> args) {
  DesktopOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // value() advances i past the value, so the loop does not read the value as a flag. It takes
    // the next argument even if that starts with "--", so "--output --no-open" makes "--no-open"
    // the folder. A flag given last fails, as in "--grid needs a value".
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw std::invalid_argument(flag + " needs a value");
      return args[++i];
    };
    if (flag == "--help" || flag == "-h") {
      options.help = true;
    } else if (flag == "--version") {
      options.version = true;
    } else if (flag == "--sqlite") {
      options.sqlite = value();
    } else if (flag == "--query") {
      options.query = value();
    } else if (flag == "--grid") {
      options.grid = value();
    } else if (flag == "--output") {
      options.output = value();
    } else if (flag == "--no-open") {
      options.open = false;
    } else if (flag == "--click") {
      // Each step keeps its raw argument; RunScript checks button and field names only when it
      // reaches that step.
      options.script.push_back({ScriptStep::Kind::Click, value()});
    } else if (flag == "--field") {
      options.script.push_back({ScriptStep::Kind::Field, value()});
    } else if (flag == "--type") {
      options.script.push_back({ScriptStep::Kind::Type, value()});
    } else if (flag == "--printer") {
      options.script.push_back({ScriptStep::Kind::Printer, value()});
    } else if (flag == "--pick") {
      options.script.push_back({ScriptStep::Kind::Pick, value()});
    } else if (flag == "--resize") {
      const std::string size = value();
      // Exactly 2 to 5 digits, a lowercase x, then 2 to 5 digits. "800x600" passes, while "8x6"
      // and "800X600" fail, so RunScript's find('x') and std::stoi always find two numbers.
      if (!std::regex_match(size, std::regex("[0-9]{2,5}x[0-9]{2,5}"))) {
        throw std::invalid_argument("--resize takes WIDTHxHEIGHT in pixels");
      }
      options.script.push_back({ScriptStep::Kind::Resize, size});
    } else if (flag == "--screenshot") {
      options.script.push_back({ScriptStep::Kind::Screenshot, value()});
    } else if (flag == "--quit") {
      options.quit = true;
    } else if (flag == "--busy-report") {
      options.busyReport = true;
    } else {
      throw std::invalid_argument("unknown option '" + flag + "'");
    }
  }
  // These checks run after the whole loop, so the order of the flags does not matter. An empty
  // value counts as not given, so --grid "" does not conflict with --sqlite.
  if (!options.grid.empty() && !options.sqlite.empty()) {
    throw std::invalid_argument("--grid and --sqlite exclude each other");
  }
  // A query without --sqlite would have no database to run on.
  if (!options.query.empty() && options.sqlite.empty()) {
    throw std::invalid_argument("--query goes with --sqlite");
  }
  return options;
}

// The text is a string literal, so the pointer stays valid for the whole program.
const char* DesktopUsage() {
  return R"(usage: gridkit-desktop [--sqlite DB [--query SQL] | --grid FILE.json]
                       [--output DIR] [--no-open]
                       [--click BUTTON | --field NAME | --type KEYS | --printer NAME |
                        --pick KEYS | --resize WxH | --screenshot FILE]...
                       [--busy-report] [--quit]
       gridkit-desktop --help | --version

A Qt Widgets window that lends its grid, forms and message boxes to gridkit:
the grid (by default the sales sheet of the bundled sample database) in a
QTableWidget, an amount field (the decimal box Feskadel) with its value, an
entry form (a quantity in the number box Number, a product code and a unit
price in the typed entry box mcontrol, a discount in the decimal box
Gorlunde and a weight in the split number box GenNumber), and the buttons
"Export to spreadsheet" (the workbook opens in the desktop's spreadsheet
application), "Save as CSV" (FlexGrid.Csv in the output folder, opened as a
workbook), "Fill a sheet" (every cell into Sheet1 of a new workbook) and
"Print" (on the printer chosen beside it; the PDF printer's report opens in
the desktop's viewer), with the progress bar Mirvalo beside them following
the rows they read; the database's customers in a QTableView (a data-bound
grid, "Export the data grid") and its sales by product in a QTreeWidget (a
list view, "Export the list"); and "Pick a customer…" (the lookup's
pick-list over the database's customers; the code and name picked show in
the status bar).

  --sqlite DB --query SQL  the grid from a query (the sales sheet when the
                           query is left out)
  --grid FILE.json         the grid from a grid description (as gridkit reads)
  --output DIR             where workbooks and reports go (default: the
                           temporary folder); no file there is replaced
  --no-open                do not hand the files to the desktop's applications

The menu bar and toolbar run the jobs through Qt's dialogs: File > Open
database… (Ctrl+O), Export… (Ctrl+E, a file dialog), Save as CSV…
(Ctrl+Shift+S, a folder dialog), Print… (Ctrl+P, the print dialog), Print
preview… (Ctrl+Shift+P, the report in Qt's preview), Quit (Ctrl+Q); Help >
About. While a job runs, the status bar says so, the job buttons and actions
are disabled and the window repaints as the progress bar moves.

A scripted run, in order: --click presses a button or a menu action by its
text ("Export", "Print preview"; their dialogs are not shown: the output
folder and the printer beside the Print button are taken, and the preview
tells its page count in the status bar), --field
chooses the field the next --type steps type into (Amount, Quantity, Code,
Price, Discount, Weight, or the Progress bar; Amount unless chosen), --type
types keys into it (gridkit keys' syntax) and shows what it holds in the
status bar, --printer chooses a printer, --pick presses "Pick a customer…"
and plays KEYS in its dialog (gridkit lookup's syntax; a dialog left open
ends as Escape), --resize resizes the window (pixels), --screenshot saves
the window as a PNG; --quit closes the
window at the end; --busy-report prints, from inside the next job, what the
window shows while busy. In a scripted run, message boxes are written to standard error and
answered with their first button; the exit status is 1 when any was shown.

The window needs a display. With none (and no QT_QPA_PLATFORM) the program
says so and exits with status 2; QT_QPA_PLATFORM=offscreen runs it without.
)";
}

}  // namespace gridkit::desktop
