#include "report_print.h"

#include "gridkit/host/printer/host_form_model.h"
#include "gridkit/platform/qt/gui_session.h"
#include "gridkit/platform/qt/qt_printers.h"
#include "gridkit/platform/qt/system_clock.h"
#include "gridkit/print/caldrino.h"

namespace gridkit::cli {

std::string PrintGridReport(host::FlexGrid& grid, ReportPrint& request,
                            host::MessageBox& messages) {
  const platform::GuiSession session;
  platform::QtPrinters printers;
  if (!request.pdfPath.empty()) printers.SetPdfOutput(request.pdfPath);
  host::HostFormModel form(request.hostWWidth);
  const platform::SystemClock clock;

  print::Caldrino caldrino(printers, messages, clock, request.regional);
  caldrino.setFgrid(&grid);
  caldrino.setActFrm(&form);
  return caldrino.PrintFromFlexGrid(request.printer, request.options);
}

}  // namespace gridkit::cli
