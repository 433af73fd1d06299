// SPDX-License-Identifier: MIT
#include "usage_text.h"

namespace gridkit::cli {

// Returns the whole help text, built from one literal on each call, and RunScriptCommand writes it
// to out when help is asked. The text is the only list of options a user sees, so it must stay in
// step with what each command accepts. For script, the five names out, pdf, answer, csv-folder and
// locale in RunScriptCommand match its line here, and an option added there but not here goes
// undocumented.
std::string UsageText() {
  // A raw string literal keeps the indentation, quotes and braces such as {focus} and {{} exactly
  // as typed, with no escapes. It starts at "Usage:" and ends with a newline, so no separator is
  // needed when it is written out. Descriptions line up by spaces, so an edit must keep
  // continuation lines under their description column. The script section's --out wording follows
  // WorkbookFile: the first workbook takes the name given, later ones take FILE-2.xlsx and on, and
  // without --out each goes to a new temp file.
  return R"(Usage:
  gridkit excel (--grid FILE.json | --csv FILE.csv | --sqlite DB --query SQL)
                [--encoding latin1|cp1252|utf-16] [--head1 TEXT] [--head2 TEXT]
                [--locale NAME] [--toolkit headless|qt] --out FILE.xlsx
  gridkit excel (--datagrid FILE.json | --listview FILE.json
                 | --sqlite DB --query SQL --as datagrid|listview) [--visible-rows N]
                [--head1 TEXT] [--head2 TEXT] [--locale NAME] [--toolkit headless|qt]
                --out FILE.xlsx
  gridkit csv (--grid FILE.json | --csv FILE.csv | --sqlite DB --query SQL)
              [--encoding latin1|cp1252|utf-16] [--head1 TEXT] [--head2 TEXT]
              [--out-dir DIR] [--open] [--locale NAME] [--toolkit headless|qt]
  gridkit fill (--grid FILE.json | --csv FILE.csv | --sqlite DB --query SQL)
               [--encoding latin1|cp1252|utf-16] [--locale NAME] [--toolkit headless|qt]
               --out FILE.xlsx
  gridkit print (--grid FILE.json | --csv FILE.csv | --sqlite DB --query SQL | --listview FILE.json
                 | --datagrid FILE.json --str-total "T0,T1,..." [--str-total-base N])
                [--encoding latin1|cp1252|utf-16] --printer NAME [--pdf FILE.pdf] [--landscape ask|yes|no|cancel]
                [--host-w-width TWIPS] [--locale NAME] [--toolkit headless|qt]
                [--build brisolet|caldrino|dunmoret] [report options]
  gridkit printers
  gridkit demo [--out-dir DIR] [--sample FILE.json] [--locale NAME]
  gridkit keys CONTROL [--set NAME=VALUE]... [--load FILE.json] [--save FILE.json]
               [--width TWIPS] [--height TWIPS] [--clipboard TEXT] [--design]
               [--call NAME[=ARG]]... [--get NAME]... [--toolkit headless|qt|widgets]
               [--png FILE.png]
               [--keys KEYS]
  gridkit lookup (--sqlite DB | --postgres CONNINFO) --query SQL [--retfldno N]
                 [--frmcap TEXT] [--gridwidth N] [--gridleft N] [--retfldno2 N]
                 [--retfldno3 N] [--setwidcol1 N --sizwidcol1 N] [--setwidcol2 N --sizwidcol2 N]
                 [--settextno1 N] [--settextno2 N] [--msgreq TEXT] [--count-unknown]
                 [--calls N] [--locale NAME] [--toolkit headless|qt] [--keys KEYS]
  gridkit register SERVER... [--system | --registry FILE]
  gridkit unregister SERVER... [--system | --registry FILE]
  gridkit classes
  gridkit typelib IDENTIFIER
  gridkit script FILE.js [--out FILE.xlsx] [--pdf FILE.pdf] [--answer ask|yes|no|cancel]
                 [--csv-folder DIR] [--locale NAME]
  gridkit --help
  gridkit --version

excel   exports a flexible grid to a workbook, as a host's ExcelPosting would:
          --grid FILE.json      a JSON grid description
          --csv FILE.csv        a CSV file; its first record is the header row
          --sqlite DB --query SQL
                                an SQLite query; its field names are the header row
          --head1, --head2      heading rows above the grid
          --locale NAME         regional settings (en_GB, en_US, de_DE ...);
                                the machine's by default
          --out FILE.xlsx       the workbook to write
          --toolkit qt          lends the grid as a real QTableWidget
                                (offscreen without a display) instead of the
                                in-memory grid (headless, the default)
        or a data-bound grid or a report-style list view:
          --datagrid FILE.json  a JSON data grid description (see the README)
          --listview FILE.json  a JSON list view description
          --sqlite DB --query SQL --as datagrid|listview
                                an SQLite query; its field names are the
                                captions, every column 1440 twips and left
          --visible-rows N      the data grid's window of rows [20; a JSON
                                description's own "visibleRows" unless given]
          --toolkit qt          lends a QTableView over an item model or a
                                QTreeWidget
csv     writes a flexible grid, loaded as for excel, to DIR/FlexGrid.Csv under
        the headings and prints the file's path; fields holding a comma, a
        quote or a line break are quoted:
          --out-dir DIR         the folder [the nastrelle library's own]
          --open                opens the file in the spreadsheet, which saves
                                it as DIR/FlexGrid.xlsx; prints that path too
fill    copies every cell of a flexible grid, loaded as for excel, into
        Sheet1 of a new workbook, the first row bold and columns C, D, E and
        G fitted to their texts, saved as --out; a failure prints
        "gridkit: Error N - description" (exit status 1)
print   prints a flexible grid, loaded as for excel, a list view or a data
        grid (the JSON descriptions of excel) as a paginated report:
          --str-total "T0,T1,..."
                                the data grid's totals row, one text per
                                column number, in CSV syntax (required with
                                --datagrid)
          --str-total-base N    the column number of the first total [0]
          --build NAME          the print class whose behaviour runs the job:
                                brisolet (Caldrino, the default), caldrino
                                (no abandon after a flexible-grid report) or
                                dunmoret (Brisolet: no --font-size, sizes 8,
                                9 and 10, list sub-items by printed place)
          --printer NAME        a name that gridkit printers lists
          --pdf FILE.pdf        the file of the built-in printer "gridkit PDF"
                                (required with it, refused with any other);
                                "PDF" names it too while no queue is so named
          --landscape ANSWER    answers the questions about a report wider
                                than the paper: ask (default; on the terminal,
                                else the first button), yes, no or cancel
          --host-w-width TWIPS  the host form's width of "W" that column
                                widths are read against (165: MS Sans Serif 8
                                at 96 dpi)
          --locale NAME         regional settings of the date line
          --toolkit qt          as for excel
        report options (defaults in brackets):
          --line-betn-col, --line-betn-row   rules between columns, rows [off]
          --no-line-req-for-head             no rules in the heading band
          --gp-head-diff-by, --total-diff-by none|backcolor|forecolor|bold
                                how group heading and total rows are found
                                from one cell's look [none]
          --gp-head-col N, --total-col N     the column of that cell [0]
          --groups-diff-on, --total-diff-on none|bold|line|both
                                what a found row gets [none]
          --company-name T, --company-address T   first-page lines [none]
          --page-head1 T, --page-head2 T     heads on every page [none]
          --no-line-on-page-break            no rule above a page break
          --left-margin N       in characters [2; 2 at least]
          --top-margin N        in lines [2; 2 at least]
          --no-print-date       no date line on the last page
          --font-size N         points [8; 8 at least]
printers
        lists the printer names, one a line: the machine's, then "gridkit PDF"
demo    exports the bundled sample grid to DIR/gridkit-demo.xlsx and prints
        it as a report to DIR/gridkit-demo.pdf, then as a list view to
        DIR/gridkit-demo-list.pdf and as a data grid with its totals to
        DIR/gridkit-demo-datagrid.pdf (DIR "gridkit-demo" by default;
        --locale en_GB by default); prints the four paths
keys    places a control CONTROL (feskadel and gorlunde, the decimal text
        boxes; number, the fixed-width number box; mcontrol, the typed entry
        box; gennumber, the split number box; mirvalo, the progress bar) on a
        form with a plain text box NextBox after it, plays KEYS to it and prints as
        JSON its main box's Text, SelStart and SelLength, its Value, the
        focus, the control's place and its constituents, the properties
        asked, the calls, the events it raised and the errors (exit status 1
        when there is one):
          --set NAME=VALUE      sets a property first, VALUE as a text (may be
                                repeated; a set that fails is recorded)
          --load FILE.json      places the control from saved properties
          --save FILE.json      saves the control's properties at the end
          --width, --height TWIPS
                                the control's size before its life cycle
          --design              the form is being designed
          --call NAME[=ARG]     calls a method after the keys (may be
                                repeated): --call keyc1=97
          --get NAME            reports a property at the end (may be repeated)
          --keys KEYS           characters type themselves; {focus} clicks
                                into the control; {home} {end} {left} {right}
                                {backspace} {delete} {enter} {tab} {F1} ...
                                are keys; {{} and {}} type braces
          --toolkit qt          places the control on a real Qt window
                                (offscreen without a display) and sends the
                                keys as Qt key events; the output is the same
          --toolkit widgets     the same with the control's Qt widget
                                (gridkit::widgets), its events recorded from
                                its signals once it is made
          --png FILE.png        with --toolkit qt or widgets: a picture of
                                the control
                                as it stands at the end
lookup  shows the records of the query in the lookup's pick-list (genviewfill),
        plays KEYS as the person and prints, as JSON, the answer ("result"),
        the grid's current and top row, the window's caption, height, width
        and left, the information lines, the columns, the cells, the message
        boxes and the error of the call (exit status 1 with an error):
          --sqlite DB           an SQLite file, read-only
          --postgres CONNINFO   a PostgreSQL server ("host=... port=...
                                dbname=... user=...")
          --retfldno ... --msgreq
                                genviewfill's options; column numbers count from 1
          --count-unknown       the record set cannot count its records (-1)
          --calls N             N calls in a row on one dialog: a JSON array
          --locale NAME         the regional settings the grid's numbers and
                                dates are shown in [the machine's]
          --keys KEYS           as for keys, plus {focus:txtdata},
                                {focus:txtfind}, {focus:genview}, {click:ROW}
                                (a click on grid row ROW) and {close} (the
                                window's close button); a script that ends
                                with the window open ends as Escape
          --toolkit qt          the real Qt dialog (offscreen without a
                                display); without --keys, on a display, the
                                person at the terminal uses it
register
        asks each class server (libgridkit_NAME_server.so) what it serves and
        writes its classes into the user's registry
        ($XDG_DATA_HOME/gridkit/registry.json), or with --system into the
        install prefix's (PREFIX/share/gridkit/registry.json); unregister
        removes them
classes lists every registered identifier and its server; the user's
        entries win over the system's
typelib prints the class's type library as JSON: properties, methods with
        their parameters (types, optional flags, defaults, by-reference
        flags), events and enumerations
script  runs a JavaScript host (Qt's QJSEngine): CreateObject("Pormanta.
        ExcelPosting"), Class1, Grid.fromJson(FILE) / Grid.fromSqlite(DB, SQL),
        ListView.* and DataGrid.* alike, RecordSet.fromSqlite(DB, SQL),
        Font({Name, Size, Bold, Italic}), HostForm, print(...). A method's
        last argument may be an object of named arguments; an error a
        component raises is an exception with .number and .description:
          --out FILE.xlsx       the first workbook shown (later ones FILE-2.xlsx
                                ...) [a new file in the temp folder]
          --pdf FILE.pdf        what the built-in printer "PDF" writes
          --answer WORD         the answer to every message box's question [ask]
          --csv-folder DIR      where FlexGridToCsv writes [its server's folder]
          --locale NAME         the regional settings [the machine's]
        Exit status 1 when the script ends in an uncaught error.

Message boxes are printed on standard error, one line each; a print job's
failure as "gridkit: REASON".
Exit status: 0 the command completed without a message box (print: the job
printed to the end); 1 a message box was shown (print: the job stopped);
2 a usage error or an input that cannot be read.
)";
}

}  // namespace gridkit::cli
