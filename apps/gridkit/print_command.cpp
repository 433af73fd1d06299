// SPDX-License-Identifier: MIT
#include "print_command.h"

#include <sstream>
#include <string>

#include "command_line.h"
#include "grid_source.h"
#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/item_grid_loaders.h"
#include "gridkit/host/text/csv_records.h"
#include "lent_grid.h"
#include "locale_choice.h"
#include "report_flags.h"
#include "report_print.h"
#include "usage_text.h"

namespace gridkit::cli {

namespace {

// The three report sources: a flexible grid loaded by --grid, --csv or --sqlite, a list view from
// --listview, and a data grid from --datagrid.
enum class ReportSourceKind { Flexible, List, Data };

// A list view or a data grid by its option, else a flexible grid; the
// totals go with a data grid only, and recognition options not with one.
ReportSourceKind ReportSourceChosen(const CommandOptions& options) {
  // Has yields a bool, so each given option adds one: --listview with --datagrid makes items 2.
  const int items = options.Has("listview") + options.Has("datagrid");
  // Counts the grid-source options; below, any number of them counts as a single source.
  const int grids = options.Has("grid") + options.Has("csv") + options.Has("sqlite");
  // Rejects an item source given with another item source or with any grid source. For example,
  // --listview with --csv makes 1 + 1 = 2. Giving no source at all passes and picks the flexible
  // grid.
  if (items + (grids > 0 ? 1 : 0) > 1) {
    throw apps::UsageError("give exactly one of --grid, --csv, --sqlite, --listview or --datagrid");
  }
  const bool data = options.Has("datagrid");
  // --datagrid and --str-total must come together or not at all: a data grid without totals fails,
  // and so do totals without a data grid.
  if (data != options.Has("str-total")) {
    throw apps::UsageError(data ? "--datagrid needs --str-total \"T0,T1,...\", its totals row"
                                : "--str-total goes with --datagrid");
  }
  if (options.Has("str-total-base") && !data) {
    throw apps::UsageError("--str-total-base goes with --datagrid");
  }
  // A data grid's only totals row comes from --str-total, so the options that set group heads and
  // total rows are refused with it.
  if (data) {
    for (const char* recognition :
         {"gp-head-diff-by", "gp-head-col", "total-diff-by", "total-col", "groups-diff-on"}) {
      if (options.Has(recognition)) {
        throw apps::UsageError("--" + std::string(recognition) +
                               " does not go with --datagrid: its one totals row is --str-total");
      }
    }
  }
  // Only a --csv file has an encoding. With an item source, --encoding would have no effect, so it
  // is an error.
  if (items > 0 && options.Has("encoding")) {
    throw apps::UsageError("--encoding names the encoding of a --csv file");
  }
  // At most one item option can be present by now, so the order of these two tests does not
  // matter.
  if (options.Has("listview")) return ReportSourceKind::List;
  return data ? ReportSourceKind::Data : ReportSourceKind::Flexible;
}

// --str-total in CSV syntax, its elements indexed from --str-total-base.
print::StrTotalArray ReadStrTotal(const CommandOptions& options) {
  // The option's text is parsed as CSV so that quoted totals may hold commas. If the text yields
  // no record, Items keeps its default.
  std::istringstream text(options.Get("str-total"));
  host::CsvRecords records(text);
  print::StrTotalArray totals;
  // For example, --str-total "A,B" --str-total-base 1 gives Items {A, B} with LowerBound 1.
  // Without the base option, LowerBound is 0.
  totals.LowerBound = options.GetInteger("str-total-base", 0);
  if (auto record = records.Next()) totals.Items = std::move(*record);
  // A second record, such as a line break inside the option's text, is refused rather than
  // ignored.
  if (records.Next()) throw apps::UsageError("--str-total holds one line of totals");
  return totals;
}

// --build: whose print class runs the report.
PrintLibrary PrintBuildChosen(const CommandOptions& options) {
  // Without --build the Brisolet library runs the job. The names below are compared
  // case-sensitively, unlike the words ReadWord reads.
  const std::string build = options.Get("build", "brisolet");
  if (build == "brisolet") return PrintLibrary::Brisolet;
  if (build == "caldrino") return PrintLibrary::Caldrino;
  if (build == "dunmoret") {
    // Rejected here because the Dunmoret class's data-grid call takes only layout options, without
    // LngFontSize.
    if (options.Has("font-size")) {
      throw apps::UsageError(
          "--font-size does not go with --build dunmoret: its class has no LngFontSize");
    }
    return PrintLibrary::Dunmoret;
  }
  throw apps::UsageError("--build takes brisolet, caldrino or dunmoret, not '" + build + "'");
}

}  // namespace

int RunPrintCommand(std::span<const std::string> args, AnswerInput input, std::ostream& out,
                    std::ostream& err) {
  // The first list holds the options read with Get or GetInteger. The last holds the bare
  // switches, which are only tested with Has.
  const CommandOptions options(args,
                               {"grid",
                                "csv",
                                "encoding",
                                "sqlite",
                                "query",
                                "printer",
                                "pdf",
                                "locale",
                                "landscape",
                                "host-w-width",
                                "gp-head-diff-by",
                                "gp-head-col",
                                "total-diff-by",
                                "total-col",
                                "page-head1",
                                "page-head2",
                                "company-name",
                                "company-address",
                                "groups-diff-on",
                                "total-diff-on",
                                "left-margin",
                                "top-margin",
                                "font-size",
                                "toolkit",
                                "listview",
                                "datagrid",
                                "str-total",
                                "str-total-base",
                                "build"},
                               {},
                               {"line-betn-col", "line-betn-row", "no-line-req-for-head",
                                "no-line-on-page-break", "no-print-date"});
  // Help is answered before any check, so --help works even without --printer.
  if (options.HelpAsked()) {
    out << UsageText();
    return apps::kExitCompleted;
  }
  const Toolkit toolkit = ToolkitChosen(options);
  ReportPrint request;
  // An empty name is the job's to answer ("Invalid Printer Name").
  if (!options.Has("printer")) throw apps::UsageError("--printer NAME is required");
  request.printer = options.Get("printer");
  request.pdfPath = options.Get("pdf");
  // A --pdf that is given but empty is an error. An absent --pdf leaves pdfPath empty, which
  // ChoosePrinter later requires for every printer except the built-in PDF one.
  if (options.Has("pdf") && request.pdfPath.empty()) throw apps::UsageError("--pdf needs FILE.pdf");
  // Every option is read and checked before any file is loaded or anything printed, so a usage
  // error leaves no partial output.
  request.options = ReadReportOptions(options);
  request.hostWWidth = ReadHostWWidth(options, kDefaultHostWWidth);
  const BoxAnswer landscape = ReadLandscapeAnswer(options);
  request.regional = RegionalSettingsNamed(options.Get("locale"));
  request.library = PrintBuildChosen(options);
  const ReportSourceKind kind = ReportSourceChosen(options);
  // Only a data-grid job reads its totals; for the other kinds, request.totals stays at its
  // default.
  if (kind == ReportSourceKind::Data) request.totals = ReadStrTotal(options);

  // Each landscape question is answered with the --landscape word; with ask, it is asked on err
  // and answered from input.
  AnsweringMessageBox questions(landscape, input, err);
  std::string result;
  switch (kind) {
    case ReportSourceKind::List: {
      const auto list = apps::LoadListViewJson(options.Get("listview"));
      // The report runs inside the callback while the toolkit lends its host view of the loaded
      // list; result is set there and read after the call returns.
      WithLentListView(toolkit, *list, [&](host::ListView& lent) {
        result = PrintListReport(lent, request, questions);
      });
      break;
    }
    case ReportSourceKind::Data: {
      engine::MemoryDataGrid grid = apps::LoadDataGridJson(options.Get("datagrid"));
      WithLentDataGrid(toolkit, grid, [&](host::DataGrid& lent) {
        result = PrintDataReport(lent, request, questions);
      });
      break;
    }
    case ReportSourceKind::Flexible: {
      // LoadGridFromSource reads whichever of --grid, --csv or --sqlite was given.
      engine::MemoryFlexGrid grid = LoadGridFromSource(options);
      WithLentGrid(toolkit, grid, [&](host::FlexGrid& lent) {
        result = PrintGridReport(lent, request, questions);
      });
      break;
    }
  }
  // An empty result means the job printed to the end. Any other text is the job's own failure
  // message, reported on err with a failed exit status.
  if (result.empty()) return apps::kExitCompleted;
  err << "gridkit: " << result << "\n";
  return apps::kExitFailed;
}

}  // namespace gridkit::cli
