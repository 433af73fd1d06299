#include "report_print.h"

#include <functional>
#include <optional>

#include "gridkit/host/printer/host_form_model.h"
#include "gridkit/platform/qt/gui_session.h"
#include "gridkit/platform/qt/qt_printers.h"
#include "gridkit/platform/qt/system_clock.h"
#include "gridkit/print/report_jobs.h"

namespace gridkit::cli {

namespace {

std::string RunReport(ReportPrint& request, host::MessageBox& messages,
                      const std::function<std::string(const print::ReportContext&)>& job) {
  const platform::GuiSession session;
  platform::QtPrinters printers;
  if (!request.pdfPath.empty()) printers.SetPdfOutput(request.pdfPath);
  host::HostFormModel form(request.hostWWidth);
  const platform::SystemClock clock;
  std::optional<host::StdFont> font;
  return job({printers, messages, clock, request.regional, &form, font, request.policy});
}

}  // namespace

std::string PrintGridReport(host::FlexGrid& grid, ReportPrint& request,
                            host::MessageBox& messages) {
  return RunReport(request, messages, [&](const print::ReportContext& context) {
    return print::PrintFlexGridJob(context, &grid, request.printer, request.options);
  });
}

std::string PrintListReport(host::ListView& list, ReportPrint& request,
                            host::MessageBox& messages) {
  return RunReport(request, messages, [&](const print::ReportContext& context) {
    return print::PrintListViewJob(context, &list, request.printer, request.options);
  });
}

std::string PrintDataReport(host::DataGrid& grid, ReportPrint& request,
                            host::MessageBox& messages) {
  print::DataGridReportOptions options;
  static_cast<print::DataGridLayoutOptions&>(options) =
      print::DataGridLayoutOptions::From(request.options);
  options.LngFontSize = request.options.LngFontSize;
  return RunReport(request, messages, [&](const print::ReportContext& context) {
    return print::PrintDataGridJob(context, &grid, request.printer, request.totals, options);
  });
}

}  // namespace gridkit::cli
