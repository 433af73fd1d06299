// SPDX-License-Identifier: MIT
#include "script_services.h"

#include <QDir>
#include <QTemporaryFile>
#include <filesystem>

#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/host/error.h"
#include "gridkit/platform/qt/qt_text.h"
#include "gridkit/platform/qt/system_clock.h"
#include "gridkit/platform/qtwidgets/qt_screen.h"
#include "gridkit/platform/qtwidgets/qt_window_toolkit.h"
#include "gridkit/platform/xlsx/xlsx_save.h"
#include "locale_choice.h"

namespace gridkit::cli {

namespace {

// The n-th workbook a run shows goes to the path given, then to
// NAME-2.xlsx, NAME-3.xlsx ...; without a path, to a new file in the temp
// folder. Each is named on standard error.
std::string WorkbookFile(const std::string& first, int shown) {
  // With no path, every call makes a new uniquely named file in the temp folder, whatever shown
  // is. setAutoRemove(false) keeps the file on disk after the QTemporaryFile is destroyed, so the
  // saver can write to that name.
  if (first.empty()) {
    QTemporaryFile file(QDir::temp().filePath("gridkit-XXXXXX.xlsx"));
    file.setAutoRemove(false);
    // The temp file could not be created, which raises the host's path or file access error.
    if (!file.open()) throw host::Error::Standard(host::err::kPathFileAccess);
    return qt::FromQString(file.fileName());
  }
  if (shown == 1) return first;
  // Inserts "-N" before the extension. For "out/report.xlsx" with shown 3 this gives
  // "out/report-3.xlsx", and for "report" with no extension it gives "report-3". An empty parent
  // path adds no folder.
  const std::filesystem::path path(first);
  return (path.parent_path() /
          (path.stem().string() + "-" + std::to_string(shown) + path.extension().string()))
      .string();
}

// Owns the objects whose addresses HostServices holds. Members are built in declaration order, so
// messages exists before toolkit takes it, and printers before the body sets its PDF output.
struct Owned {
  Owned(const CommandLineServices& request, AnswerInput input, std::ostream& err)
      : workbookPath(request.workbookPath),
        messages(request.answer, input, err),
        spreadsheets(Options(request),
                     [this, &err](engine::InProcessApplication& app) {
                       // shown is counted up before naming, so the first workbook shown is number
                       // 1 and keeps the path as given.
                       const std::string path = WorkbookFile(workbookPath, ++shown);
                       xlsx::SaveOnShow(path)(app);
                       err << "gridkit: workbook saved to " << path << "\n";
                     }),
        toolkit(messages) {
    // The built-in PDF printer gets a file only when --pdf was given.
    if (!request.pdfPath.empty()) printers.SetPdfOutput(request.pdfPath);
  }
  static engine::InProcessOptions Options(const CommandLineServices& request) {
    engine::InProcessOptions options;
    options.regional = RegionalSettingsNamed(request.locale);
    return options;
  }

  std::string workbookPath;
  AnsweringMessageBox messages;
  engine::InProcessSpreadsheets spreadsheets;
  qtwidgets::QtScreen screen;
  qt::QtPrinters printers;
  qt::SystemClock clock;
  qtwidgets::QtWindowToolkit toolkit;
  int shown = 0;
};

}  // namespace

std::shared_ptr<hosting::HostServices> MakeCommandLineServices(const CommandLineServices& request,
                                                               AnswerInput input,
                                                               std::ostream& err) {
  // Owned lives on the heap in a shared_ptr, so the raw pointers stored below keep a fixed address
  // for as long as services->owner holds it.
  auto owned = std::make_shared<Owned>(request, input, err);
  auto services = std::make_shared<hosting::HostServices>();
  services->spreadsheet = owned->spreadsheets.Factory();
  services->messages = &owned->messages;
  services->screen = &owned->screen;
  services->printers = &owned->printers;
  services->clock = &owned->clock;
  services->toolkit = &owned->toolkit;
  // The same locale name also set the spreadsheets' regional settings in Owned::Options, so
  // workbooks and other services agree.
  services->regional = RegionalSettingsNamed(request.locale);
  services->csvFolder = request.csvFolder;
  // Holding Owned here ties its lifetime to the HostServices, so the pointers above stay valid
  // while the services are in use.
  services->owner = owned;
  return services;
}

}  // namespace gridkit::cli
