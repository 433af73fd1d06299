// SPDX-License-Identifier: MIT
#pragma once
// One running print job: the page geometry and width check, the output
// primitives, the page furniture and the row cycle, over the print class's
// state. The drivers of each source run it in their order of steps.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "gridkit/host/message/message_box.h"
#include "gridkit/host/printer/host_form.h"
#include "gridkit/host/printer/printer.h"
#include "gridkit/host/regional/clock.h"
#include "gridkit/host/regional/regional_settings.h"
#include "gridkit/print/report_options.h"
#include "gridkit/print/report_source.h"
#include "gridkit/print/report_state.h"

namespace gridkit::print {

// A list view's or data grid's alignment code as printed: 1 right, 2 centre,
// anything else left (0).
inline int32_t PrintAlignmentOf(int16_t code) {
  return code == 1 || code == 2 ? code : 0;
}

// A column the layout may print: its host width in twips and its alignment
// (0 left, 1 right, 2 centre).
struct ColumnSource {
  std::function<double(double column)> width;
  std::function<int32_t(double column)> alignment;
};

struct JobServices {
  host::MessageBox& messages;
  const host::Clock& clock;
  const host::RegionalSettings& regional;
};

class ReportJob {
 public:
  ReportJob(ReportState& state, host::Printer& printer, const ReportOptions& options,
            int32_t baseSize, JobServices services);

  // Page set-up: margins, gaps, scale, the base font, the character cell
  // and the printable area.
  void SetUpPage();
  // Fills the column arrays from the candidate columns, first to
  // first + count - 1.
  void LayOutColumns(int32_t first, int32_t count, const host::HostForm* form,
                     const ColumnSource& columns);
  // False when the user declined a report wider than the paper.
  bool CheckWidth();
  // After a row and its rule: the footer's reserve is reached.
  // Raises "Invalid property value" when the margins leave no line on the
  // page in the base type.
  void CheckRoom() const;
  bool PageFull() const;

  // Output primitives; none of them moves CurX or CurY.
  void SetPos(double x, double y);
  void PrintCenter(std::string_view text, double span, double x, double y);
  void PrintRight(std::string_view text, double span, double x, double y);
  void DrawHLine(double x1, double x2, double y);
  void DrawVLine(double x, double y1, double y2);
  std::string FitText(std::string_view text, double width, int32_t alignment);
  // RptFont in the size and weight given, assigned to the printer.
  void UseFont(int32_t size, bool bold);

  // Page furniture.
  void Begin();
  void FirstPageBlock(ReportSource& source);
  void HeadingBand(ReportSource& source);
  void HeadingRowEnd();
  void Continuation(ReportSource& source);
  void EndOfJob(bool killAfterEnd);

  // The row body.
  void PlainCells(ReportSource& source);
  void MergedCells(ReportSource& source);
  void BodyRowEnd(ReportSource& source);
  // The emphasis of a recognised group or total row.
  void Emphasize(GroupConstants diffOn);
  // A body row starts at the left margin.
  void StartRow() { state_.CurX = state_.MLeft; }
  // The data grid's totals row: one text per printed column, emphasised by
  // totalDiffOn.
  void TotalsRow(const std::function<std::string(double column)>& text, GroupConstants totalDiffOn);

  // The drivers read the layout; they change the state only through the job.
  const ReportState& State() const { return state_; }
  const ReportOptions& Options() const { return options_; }

 private:
  void PrintAligned(std::string_view text, double span, int32_t alignment);
  void RowRules();
  void RightBorder();

  ReportState& state_;
  host::Printer& printer_;
  const ReportOptions& options_;
  int32_t base_;
  JobServices services_;
};

}  // namespace gridkit::print
