// SPDX-License-Identifier: MIT
// A 10,000-row x 8-column flexible grid printed as a report on the built-in
// PDF printer, against the same texts and rules drawn directly with QPainter
// into a PDF. The direct run replays what the report drew (captured once),
// so it does only the drawing: the report's own cost is its measuring,
// cutting and placing on top of that.

#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QString>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "gridkit/brisolet/caldrino.h"
#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/host/regional/clock.h"
#include "gridkit/host/testing/fixed_width_host_form.h"
#include "gridkit/host/testing/scripted_message_box.h"
#include "gridkit/platform/qt/qt_printers.h"

namespace {

using namespace gridkit;

constexpr int32_t kBodyRows = 10000;
constexpr int32_t kCols = 8;

// Columns cycle in fours. For example, row 7, col 2 gives (217 + 2) % 100000 = 219 and 7 % 100 =
// 7, so "219.07", and row 7, col 3 gives 1 + 7 % 28 = 8 and 1 + 7 % 12 = 8, so "8/8/2026".
std::string CellText(int32_t row, int32_t col) {
  switch (col % 4) {
    case 0:
      return std::to_string(100000 + row);
    case 1:
      return "Customer " + std::to_string(row % 997);
    case 2: {
      char amount[32];
      std::snprintf(amount, sizeof amount, "%d.%02d", (row * 31 + col) % 100000, row % 100);
      return amount;
    }
    default:
      return std::to_string(1 + row % 28) + "/" + std::to_string(1 + row % 12) + "/2026";
  }
}

// Row 0 holds the captions and rows 1 to kBodyRows the cell texts, with every column 1300 wide.
struct BenchReport {
  engine::MemoryFlexGrid grid{kBodyRows + 1, kCols, 1};
  BenchReport() {
    for (int32_t c = 0; c < kCols; ++c) {
      grid.setColWidth(c, 1300);
      // The amount columns (col % 4 == 2) take alignment 7, and the others take 1.
      grid.setColAlignment(c, c % 4 == 2 ? 7 : 1);
      grid.setTextMatrix(0, c, "Column " + std::to_string(c + 1));
      for (int32_t r = 1; r <= kBodyRows; ++r)
        grid.setTextMatrix(r, c, CellText(r, c));
    }
  }
};

// The grid is built once, on the first call, and shared by every benchmark.
BenchReport& Report() {
  static BenchReport report;
  return report;
}

std::string OutputPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

// Besides the lines between columns, the options set a company name and a page heading, so the
// headers are drawn on every page.
print::ReportOptions Options() {
  print::ReportOptions options;
  options.LineBetnCol = true;
  options.CompanyName = "Benchmark Trading Ltd";
  options.PageHead1 = "Customer balances";
  return options;
}

// Forwards to the PDF printer and keeps what was drawn, to replay it.
class CapturingPrinter : public host::Printer {
 public:
  // Each op is one recorded call. Font uses font, Text uses x1, y1 and text, Rule uses all four
  // coordinates, and NewPage uses none of them.
  struct Op {
    enum Kind { Font, Text, Rule, NewPage } kind;
    host::StdFont font = {};
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text = {};
  };

  explicit CapturingPrinter(host::Printer& inner) : inner_(inner) {}
  std::string DeviceName() const override { return inner_.DeviceName(); }
  void setScaleMode(int16_t mode) override { inner_.setScaleMode(mode); }
  void setFillStyle(int16_t style) override { inner_.setFillStyle(style); }
  // The font is recorded so that the replay switches fonts at the same point in the sequence.
  void setFont(const host::StdFont& font) override {
    inner_.setFont(font);
    ops.push_back({Op::Font, font});
  }
  // Measuring calls are forwarded but not recorded, so the replay does no measuring and that cost
  // stays with the report.
  double TextWidth(std::string_view text) const override { return inner_.TextWidth(text); }
  double TextHeight(std::string_view text) const override { return inner_.TextHeight(text); }
  double ScaleWidth() const override { return inner_.ScaleWidth(); }
  double ScaleHeight() const override { return inner_.ScaleHeight(); }
  int16_t Orientation() const override { return inner_.Orientation(); }
  void setOrientation(int16_t orientation) override { inner_.setOrientation(orientation); }
  // Print takes no position, so the last position set is kept here to be stored with the text.
  void setCurrentX(double x) override {
    x_ = x;
    inner_.setCurrentX(x);
  }
  void setCurrentY(double y) override {
    y_ = y;
    inner_.setCurrentY(y);
  }
  // The text goes to the real printer first, and then it is recorded at the position last set.
  void Print(std::string_view text) override {
    inner_.Print(text);
    ops.push_back({Op::Text, {}, x_, y_, 0, 0, std::string(text)});
  }
  void Line(double x1, double y1, double x2, double y2) override {
    inner_.Line(x1, y1, x2, y2);
    ops.push_back({Op::Rule, {}, x1, y1, x2, y2});
  }
  int32_t Page() const override { return inner_.Page(); }
  void NewPage() override {
    inner_.NewPage();
    ops.push_back({Op::NewPage});
  }
  void EndDoc() override { inner_.EndDoc(); }
  void KillDoc() override { inner_.KillDoc(); }

  std::vector<Op> ops;

 private:
  host::Printer& inner_;
  double x_ = 0;
  double y_ = 0;
};

// Whatever printer is asked for, and at any index, the capturing printer is returned. SetCurrent
// does nothing.
class CapturingPrinters : public host::Printers {
 public:
  explicit CapturingPrinters(host::Printer& printer) : printer_(printer) {}
  int32_t Count() const override { return 1; }
  host::Printer& Item(int32_t) override { return printer_; }
  void SetCurrent(host::Printer&) override {}
  host::Printer& Current() override { return printer_; }

 private:
  host::Printer& printer_;
};

// Each call makes a fresh message box that answers No, a fixed clock and a 165-wide form, so every
// report is drawn the same way. A non-empty result means the print failed, and it is thrown.
void PrintReport(host::Printers& printers) {
  host::ScriptedMessageBox messages;
  messages.Answer(host::MsgResult::No);
  host::FixedClock clock(46000.5);
  host::FixedWidthHostForm form(165);
  print::Caldrino caldrino(printers, messages, clock);
  caldrino.setFgrid(&Report().grid);
  caldrino.setActFrm(&form);
  print::ReportOptions options = Options();
  const std::string result = caldrino.PrintFromFlexGrid(qt::kBuiltInPdfPrinterName, options);
  if (!result.empty()) throw std::runtime_error(result);
}

// The capture runs once, on the first call. Its PDF is still written and then deleted, and the ops
// are returned by value from the capture.
const std::vector<CapturingPrinter::Op>& CapturedOps() {
  static const std::vector<CapturingPrinter::Op> ops = [] {
    Report();  // the GUI session first
    qt::QtPrinters printers;
    printers.SetPdfOutput(OutputPath("gridkit-bench-capture.pdf"));
    CapturingPrinter capture(printers.Pdf());
    CapturingPrinters list(capture);
    PrintReport(list);
    std::filesystem::remove(OutputPath("gridkit-bench-capture.pdf"));
    return capture.ops;
  }();
  return ops;
}

// Only NewPage ops are counted.
int PageCount(const std::vector<CapturingPrinter::Op>& ops) {
  int pages = 0;
  for (const auto& op : ops)
    pages += op.kind == CapturingPrinter::Op::NewPage;
  return pages;
}

// The captured texts and rules, drawn straight onto a PDF printer.
void DrawDirect(const std::vector<CapturingPrinter::Op>& ops, const std::string& path) {
  // The PDF is written at high resolution, as the report's own printer output is.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path));
  QPainter painter(&printer);
  // Positions are scaled by resolution / 12 across and resolution / 6 down. For example, at 1200
  // dots per inch, x = 3 maps to 300 dots and y = 3 to 600 dots.
  const double across = printer.resolution() / 12.0;
  const double down = printer.resolution() / 6.0;
  QPen pen(Qt::black);
  // A zero-width pen draws a cosmetic line one device pixel wide, whatever the scale.
  pen.setWidth(0);
  painter.setPen(pen);
  // drawText places text by its baseline, so the current font's ascent is added to put the top of
  // the text at the captured y.
  double ascent = 0;
  // A new page is opened only when something is drawn after a NewPage, so a NewPage at the end
  // adds no empty page. The printer starts with its first page open.
  bool pageOpen = true;
  for (const auto& op : ops) {
    switch (op.kind) {
      case CapturingPrinter::Op::Font: {
        QFont font(QString::fromStdString(op.font.Name));
        font.setPointSizeF(op.font.Size);
        font.setBold(op.font.Bold);
        painter.setFont(font);
        // The ascent is measured against the printer, so it is in the printer's dots.
        ascent = QFontMetricsF(font, &printer).ascent();
        break;
      }
      case CapturingPrinter::Op::Text:
        if (!pageOpen) printer.newPage();
        pageOpen = true;
        painter.drawText(QPointF(op.x1 * across, op.y1 * down + ascent),
                         QString::fromStdString(op.text));
        break;
      case CapturingPrinter::Op::Rule:
        if (!pageOpen) printer.newPage();
        pageOpen = true;
        painter.drawLine(QPointF(op.x1 * across, op.y1 * down),
                         QPointF(op.x2 * across, op.y2 * down));
        break;
      case CapturingPrinter::Op::NewPage:
        pageOpen = false;
        break;
    }
  }
  painter.end();
}

// The page count comes from the capture, which is made before the loop so it is not timed. The
// rate counter turns the per-iteration page count into pages per second.
void BM_ReportToPdf(benchmark::State& state) {
  const int pages = PageCount(CapturedOps());
  const std::string path = OutputPath("gridkit-bench-report.pdf");
  for (auto _ : state) {
    qt::QtPrinters printers;
    printers.SetPdfOutput(path);
    PrintReport(printers);
  }
  state.counters["pages"] = pages;
  state.counters["pages_per_s"] =
      benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
  std::filesystem::remove(path);
}

// This replays the same captured ops each iteration and overwrites the same file, which is removed
// afterward.
void BM_DirectQPainter(benchmark::State& state) {
  const auto& ops = CapturedOps();
  const std::string path = OutputPath("gridkit-bench-direct.pdf");
  for (auto _ : state)
    DrawDirect(ops, path);
  state.counters["pages"] = PageCount(ops);
  state.counters["pages_per_s"] = benchmark::Counter(static_cast<double>(PageCount(ops)),
                                                     benchmark::Counter::kIsIterationInvariantRate);
  std::filesystem::remove(path);
}

// Both, alternately, so that the ratio sees the same machine load.
void BM_ReportOverDirect(benchmark::State& state) {
  // The benchmark's own time covers both runs. The ratio uses the separate steady-clock totals
  // summed over all iterations.
  const auto& ops = CapturedOps();
  const std::string report = OutputPath("gridkit-bench-report.pdf");
  const std::string direct = OutputPath("gridkit-bench-direct.pdf");
  double reportSeconds = 0;
  double directSeconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    // The printers are built inside the timed span, so their setup counts toward the report's
    // time.
    qt::QtPrinters printers;
    printers.SetPdfOutput(report);
    PrintReport(printers);
    auto middle = std::chrono::steady_clock::now();
    DrawDirect(ops, direct);
    auto end = std::chrono::steady_clock::now();
    reportSeconds += std::chrono::duration<double>(middle - start).count();
    directSeconds += std::chrono::duration<double>(end - middle).count();
  }
  // A ratio above 1 is the report's cost on top of the drawing. For example, 3 s of report against
  // 2 s of direct drawing gives 1.5.
  state.counters["ratio"] = reportSeconds / directSeconds;
  std::filesystem::remove(report);
  std::filesystem::remove(direct);
}

// Each benchmark runs three iterations, since each one prints all 10,000 rows.
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DirectQPainter)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReportOverDirect)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
