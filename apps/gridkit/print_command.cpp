#include "print_command.h"

#include "cli_errors.h"
#include "command_line.h"
#include "grid_source.h"
#include "lent_grid.h"
#include "locale_choice.h"
#include "report_flags.h"
#include "report_print.h"
#include "usage_text.h"

namespace gridkit::cli {

int RunPrintCommand(std::span<const std::string> args, AnswerInput input, std::ostream& out,
                    std::ostream& err) {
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
                                "toolkit"},
                               {},
                               {"line-betn-col", "line-betn-row", "no-line-req-for-head",
                                "no-line-on-page-break", "no-print-date"});
  if (options.HelpAsked()) {
    out << UsageText();
    return kExitCompleted;
  }
  const Toolkit toolkit = ToolkitChosen(options);
  ReportPrint request;
  request.printer = options.Get("printer");
  if (request.printer.empty()) throw UsageError("--printer NAME is required");
  request.pdfPath = options.Get("pdf");
  const bool pdfPrinter = request.printer == kPdfPrinterName;
  if (pdfPrinter && request.pdfPath.empty()) {
    throw UsageError("--printer PDF needs --pdf FILE.pdf");
  }
  if (!pdfPrinter && options.Has("pdf")) throw UsageError("--pdf goes with --printer PDF");
  request.options = ReadReportOptions(options);
  request.hostWWidth = ReadHostWWidth(options, kDefaultHostWWidth);
  const BoxAnswer landscape = ReadLandscapeAnswer(options);
  request.regional = RegionalSettingsNamed(options.Get("locale"));
  host::FlexGridModel grid = LoadGridFromSource(options);

  AnsweringMessageBox questions(landscape, input, err);
  std::string result;
  WithLentGrid(toolkit, grid,
               [&](host::FlexGrid& lent) { result = PrintGridReport(lent, request, questions); });
  if (result.empty()) return kExitCompleted;
  err << "gridkit: " << result << "\n";
  return kExitFailed;
}

}  // namespace gridkit::cli
