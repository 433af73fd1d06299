// SPDX-License-Identifier: MIT
#include "report_print.h"

#include <type_traits>

#include "gridkit/apps/common/app_errors.h"
#include "gridkit/brisolet/caldrino.h"
#include "gridkit/caldrino/caldrino.h"
#include "gridkit/dunmoret/brisolet.h"
#include "gridkit/host/testing/fixed_width_host_form.h"
#include "gridkit/platform/qt/gui_session.h"
#include "gridkit/platform/qt/qt_printers.h"
#include "gridkit/platform/qt/system_clock.h"

namespace gridkit::cli {

namespace {

// A file asked for must be written by the printer that prints the job: a
// queue that happens to share the alias "PDF" writes none.
void ChoosePrinter(ReportPrint& request, qt::QtPrinters& printers) {
  // Resolve turns the name given into the device that will print. The built-in PDF device is
  // recognised by that resolved name, not by the name typed.
  const std::string device = printers.Resolve(request.printer);
  const bool builtIn = device == qt::kBuiltInPdfPrinterName;
  if (builtIn && request.pdfPath.empty()) {
    throw apps::UsageError(std::string("--printer ") + request.printer + " needs --pdf FILE.pdf");
  }
  if (!builtIn && !request.pdfPath.empty()) {
    std::string message =
        std::string("--pdf goes with the built-in printer \"") + qt::kBuiltInPdfPrinterName + "\"";
    // The hint is added only when the alias was typed and it resolved to one of the machine's own
    // queues.
    if (request.printer == qt::kPdfPrinterAlias) {
      message += std::string("; \"") + qt::kPdfPrinterAlias +
                 "\" is a printer queue of this machine, so --printer \"" +
                 qt::kBuiltInPdfPrinterName + "\" names the built-in one";
    }
    throw apps::UsageError(message);
  }
  // From here on the print class sees the resolved device name, not the name that was typed.
  request.printer = device;
  // The output file is set only on the built-in printer; a real queue is never given one.
  if (builtIn) printers.SetPdfOutput(request.pdfPath);
}

// The source lent to the print class, and the call that prints it.
template <class PrintClass>
std::string PrintWith(PrintClass& job, host::FlexGrid* grid, host::ListView* list,
                      host::DataGrid* data, ReportPrint& request) {
  // Each caller passes exactly one non-null source. They are tested in the order grid, list, data,
  // and the data grid is the fallback.
  if (grid) {
    job.setFgrid(grid);
    return job.PrintFromFlexGrid(request.printer, request.options);
  }
  if (list) {
    job.setListV(list);
    return job.PrintFromListView(request.printer, request.options);
  }
  job.setDGrid(data);
  // The earlier class takes no base font size.
  if constexpr (std::is_same_v<PrintClass, print::dunmoret::Brisolet>) {
    return job.PrintFromDataGrid(request.printer, request.totals,
                                 print::DataGridLayoutOptions::From(request.options));
  } else {
    print::DataGridReportOptions options;
    static_cast<print::DataGridLayoutOptions&>(options) =
        print::DataGridLayoutOptions::From(request.options);
    options.LngFontSize = request.options.LngFontSize;
    return job.PrintFromDataGrid(request.printer, request.totals, options);
  }
}

std::string RunReport(ReportPrint& request, host::MessageBox& messages, host::FlexGrid* grid,
                      host::ListView* list, host::DataGrid* data) {
  // The session is created first and destroyed last, so the printers, form and clock all live
  // inside it for the whole job.
  const qt::GuiSession session;
  qt::QtPrinters printers;
  ChoosePrinter(request, printers);
  host::FixedWidthHostForm form(request.hostWWidth);
  const qt::SystemClock clock;
  // The job is a temporary from the switch below. Its form is attached before PrintWith hands it
  // the source and starts printing.
  const auto run = [&](auto&& job) {
    job.setActFrm(&form);
    return PrintWith(job, grid, list, data, request);
  };
  // Brisolet leaves the switch and runs the last line, as would any value not listed. Its class is
  // print::brisolet::Caldrino.
  switch (request.library) {
    case PrintLibrary::Caldrino:
      return run(print::caldrino::Caldrino(printers, messages, clock, request.regional));
    case PrintLibrary::Dunmoret:
      return run(print::dunmoret::Brisolet(printers, messages, clock, request.regional));
    case PrintLibrary::Brisolet:
      break;
  }
  return run(print::brisolet::Caldrino(printers, messages, clock, request.regional));
}

}  // namespace

// Each of these three entry points lends one source and leaves the other two null for PrintWith.
std::string PrintGridReport(host::FlexGrid& grid, ReportPrint& request,
                            host::MessageBox& messages) {
  return RunReport(request, messages, &grid, nullptr, nullptr);
}

std::string PrintListReport(host::ListView& list, ReportPrint& request,
                            host::MessageBox& messages) {
  return RunReport(request, messages, nullptr, &list, nullptr);
}

std::string PrintDataReport(host::DataGrid& grid, ReportPrint& request,
                            host::MessageBox& messages) {
  return RunReport(request, messages, nullptr, nullptr, &grid);
}

}  // namespace gridkit::cli
