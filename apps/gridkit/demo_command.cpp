// SPDX-License-Identifier: MIT
#include "demo_command.h"

#include <filesystem>
#include <iostream>

#include "answering_message_box.h"
#include "command_line.h"
#include "demo_sources.h"
#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/bundled_sample.h"
#include "gridkit/apps/common/grid_json_loader.h"
#include "gridkit/apps/common/stderr_message_box.h"
#include "gridkit/platform/qt/qt_printer.h"
#include "locale_choice.h"
#include "report_print.h"
#include "usage_text.h"
#include "workbook_export.h"

namespace gridkit::cli {

namespace {

constexpr const char* kDefaultOutDir = "gridkit-demo";
constexpr const char* kWorkbookName = "gridkit-demo.xlsx";
constexpr const char* kReportName = "gridkit-demo.pdf";
constexpr const char* kListReportName = "gridkit-demo-list.pdf";
constexpr const char* kDataReportName = "gridkit-demo-datagrid.pdf";
// The sample's dates are written day first.
constexpr const char* kSampleLocale = "en_GB";
constexpr const char* kHead1 = "Sales by region";
constexpr const char* kHead2 = "December 2026";

// The report's features on the sample: its group and total rows are both
// marked bold in every cell, so both checks find both kinds; the group check
// prints them bold, the total check rules them off. Both look at the first
// column, which every sample has. Twelve points with a deep top margin
// spread the sample over two landscape pages.
print::ReportOptions DemoReportOptions() {
  print::ReportOptions options;
  options.LineBetnCol = true;
  options.GpHeadDiffBy = print::HBold;
  options.GpHeadCol = 0;
  options.GroupsDiffOn = print::GBold;
  options.TotalDiffBy = print::HBold;
  options.TotalCol = 0;
  options.TotalDiffOn = print::GLine;
  options.CompanyName = "Gridkit Stationery Ltd";
  options.CompanyAddress = "12 Market Street, Leeds";
  options.PageHead1 = kHead1;
  options.PageHead2 = kHead2;
  options.LngFontSize = 12;
  options.TopMargin = 10;
  return options;
}

}  // namespace

int RunDemoCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  const CommandOptions options(args, {"out-dir", "sample", "locale"});
  if (options.HelpAsked()) {
    out << UsageText();
    return apps::kExitCompleted;
  }
  const std::filesystem::path dir = options.Get("out-dir", kDefaultOutDir);
  if (dir.empty()) throw apps::UsageError("--out-dir needs a folder name");

  WorkbookExport request;
  request.regional = RegionalSettingsNamed(options.Get("locale", kSampleLocale));
  engine::MemoryFlexGrid grid = apps::LoadGridJson(
      options.Get("sample", apps::BundledSample("sales.json", GRIDKIT_SAMPLES_DIR)));
  request.head1 = kHead1;
  request.head2 = kHead2;

  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    err << "gridkit: cannot create the folder " << dir.string() << ": " << ec.message() << "\n";
    return apps::kExitFailed;
  }
  const std::filesystem::path workbook = std::filesystem::absolute(dir / kWorkbookName);
  request.outPath = workbook.string();

  apps::StderrMessageBox messages(err);
  ExportGridToWorkbook(grid, request, messages);
  if (messages.Count() != 0) return apps::kExitFailed;
  out << workbook.string() << "\n";

  ReportPrint report;
  report.printer = qt::kBuiltInPdfPrinterName;
  report.pdfPath = std::filesystem::absolute(dir / kReportName).string();
  report.regional = request.regional;
  report.options = DemoReportOptions();
  // Nobody is asked: a report too wide for the paper goes landscape.
  AnsweringMessageBox landscape(BoxAnswer::Yes, {std::cin}, err);
  const std::string result = PrintGridReport(grid, report, landscape);
  if (!result.empty()) {
    err << "gridkit: " << result << "\n";
    return apps::kExitFailed;
  }
  out << report.pdfPath << "\n";

  // The same sample as a list view and as a data grid with its totals row.
  const auto list = SampleAsListView(grid);
  report.pdfPath = std::filesystem::absolute(dir / kListReportName).string();
  std::string listResult = PrintListReport(*list, report, landscape);
  SampleDataGrid data = SampleAsDataGrid(grid);
  report.pdfPath = std::filesystem::absolute(dir / kDataReportName).string();
  report.totals = data.totals;
  report.options.GpHeadDiffBy = report.options.TotalDiffBy = print::HNone;
  report.options.TotalDiffOn = print::GBoth;
  std::string dataResult = PrintDataReport(data.grid, report, landscape);
  for (const std::string* failed : {&listResult, &dataResult}) {
    if (failed->empty()) continue;
    err << "gridkit: " << *failed << "\n";
    return apps::kExitFailed;
  }
  out << std::filesystem::absolute(dir / kListReportName).string() << "\n"
      << report.pdfPath << "\n";
  return apps::kExitCompleted;
}

}  // namespace gridkit::cli
