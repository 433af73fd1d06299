// SPDX-License-Identifier: MIT
// How one row is laid down: plain and merged cells, the row end, and the
// emphasis of recognised group and total rows.

#include "gridkit/print/report_job.h"

namespace gridkit::print {

// Right and centred text are placed from CurX and CurY; left text prints at the printer's current
// position, which each caller sets with SetPos just before.
void ReportJob::PrintAligned(std::string_view text, double span, int32_t alignment) {
  if (alignment == 1) {
    PrintRight(text, span, state_.CurX, state_.CurY);
  } else if (alignment == 2) {
    PrintCenter(text, span, state_.CurX, state_.CurY);
  } else {
    printer_.Print(text);
  }
}

// The rule on the cell's left, half a gap before it, down to the next line.
void ReportJob::RowRules() {
  // Half a ColGap left of the cell: with CurX 10 and ColGap 0.4 the rule stands at 9.8; for the
  // first column it becomes the left border beside MLeft.
  if (!options_.LineBetnCol) return;
  DrawVLine(state_.CurX - state_.ColGap / 2, state_.BandTop,
            state_.CurY + state_.LineGap + state_.CharHeight);
}

void ReportJob::RightBorder() {
  if (!options_.LineBetnCol) return;
  // Closes the row at the printable width's right edge, over the same height as the column rules.
  DrawVLine(state_.MLeft + state_.PrintWidth, state_.BandTop,
            state_.CurY + state_.LineGap + state_.CharHeight);
}

// With MLeft 2, widths 5 and 7 and ColGap 0.4, cells start at 2 and 7.4 and CurX ends at 14.8; the
// column is selected before its text is read.
void ReportJob::PlainCells(ReportSource& source) {
  for (size_t i = 0; i < state_.ColIndex.size(); ++i) {
    SetPos(state_.CurX, state_.CurY);
    source.SelectColumn(i);
    const std::string text = source.SelectedText();
    PrintAligned(FitText(text, state_.ColWid[i], state_.ColAlign[i]), state_.ColWid[i],
                 state_.ColAlign[i]);
    RowRules();
    state_.CurX += state_.ColWid[i] + state_.ColGap;
  }
}

// Adjacent cells with exactly the same text print once, centred over their
// joined width; the decision is made afresh for every group.
void ReportJob::MergedCells(ReportSource& source) {
  const size_t printed = state_.ColIndex.size();
  size_t i = 0;
  while (i < printed) {
    source.SelectColumn(i);
    const std::string text = source.SelectedText();
    double span = state_.ColWid[i];
    size_t last = i;
    // Each following column joins the group only while its text equals the first one's; with
    // widths 5 and 7 and gap 0.4, two equal cells span 12.4.
    while (last + 1 < printed) {
      source.SelectColumn(last + 1);
      if (source.SelectedText() != text) break;
      ++last;
      span += state_.ColWid[last] + state_.ColGap;
    }
    // Leaves the source's selection on the group's last column, where the look-ahead would
    // otherwise have left it one column further.
    source.SelectColumn(last);
    SetPos(state_.CurX, state_.CurY);
    // A group of two or more is always centred; a single cell keeps its own column alignment.
    if (last > i) {
      PrintCenter(FitText(text, span, 2), span, state_.CurX, state_.CurY);
    } else {
      PrintAligned(FitText(text, span, state_.ColAlign[i]), span, state_.ColAlign[i]);
    }
    // One rule per group, so no vertical rule is drawn inside a merged span.
    RowRules();
    state_.CurX += span + state_.ColGap;
    i = last + 1;
  }
}

void ReportJob::BodyRowEnd(ReportSource& source) {
  // Drawn before CurY advances, so the border reaches the bottom of the row just printed.
  RightBorder();
  state_.LineDrawn = false;
  state_.CurY += state_.LineGap + state_.CharHeight;
  state_.CurX = state_.MLeft;
  // Runs with CurY already on the next line and CurX back at the margin, so any rule an emphasis
  // draws lands at the top of the next row.
  source.CheckAfterRow();
  // Taken after the checks, so the next row's vertical rules start below any rule they drew.
  state_.BandTop = state_.CurY;
  if (options_.LineBetnRow) {
    DrawHLine(state_.CurX, state_.CurX + state_.PrintWidth, state_.CurY);
    state_.CurY += state_.LineGap;
    state_.LineDrawn = true;
  }
  // A full page breaks only when more rows follow, so the last row never leaves an empty
  // continuation page.
  if (PageFull() && !source.AtLastRow()) Continuation(source);
  // A bold report font is set back to regular at its own size before the next row.
  if (state_.RptFont && state_.RptFont->Bold)
    UseFont(static_cast<int32_t>(state_.RptFont->Size), false);
}

void ReportJob::TotalsRow(const std::function<std::string(double column)>& text,
                          GroupConstants totalDiffOn) {
  // GBoth sets both flags, GLine only the rule, GBold only the bold, GNone neither.
  const bool line = totalDiffOn == GLine || totalDiffOn == GBoth;
  const bool bold = totalDiffOn == GBold || totalDiffOn == GBoth;
  // Unlike a recognised row, GNone leaves no empty line.
  if (bold) UseFont(base_, true);
  // The rule above is skipped when one was just drawn at CurY, such as a LineBetnRow rule, so no
  // double rule appears.
  if (line && !state_.LineDrawn) {
    DrawHLine(state_.CurX, state_.CurX + state_.PrintWidth, state_.CurY);
    state_.LineDrawn = true;
    state_.CurY += state_.LineGap;
  }
  for (size_t i = 0; i < state_.ColIndex.size(); ++i) {
    SetPos(state_.CurX, state_.CurY);
    // Looked up by the source's column number from ColIndex, not by the printed position i.
    const std::string total = text(state_.ColIndex[i]);
    PrintAligned(FitText(total, state_.ColWid[i], state_.ColAlign[i]), state_.ColWid[i],
                 state_.ColAlign[i]);
    RowRules();
    state_.CurX += state_.ColWid[i] + state_.ColGap;
  }
  RightBorder();
  // Always back to regular at the base size, bold or not, so later output is not left emphasised.
  UseFont(base_, false);
  state_.LineDrawn = false;
  state_.CurX = state_.MLeft;
  state_.CurY += state_.LineGap + state_.CharHeight;
  // The rule under the totals row is drawn for GLine and GBoth only.
  if (line) {
    DrawHLine(state_.CurX, state_.CurX + state_.PrintWidth, state_.CurY);
    state_.CurY += state_.LineGap;
    state_.LineDrawn = true;
  }
}

void ReportJob::Emphasize(GroupConstants diffOn) {
  const bool line = diffOn == GLine || diffOn == GBoth;
  const bool bold = diffOn == GBold || diffOn == GBoth;
  // As in TotalsRow, a rule already drawn at CurY is not repeated.
  if (line && !state_.LineDrawn) {
    DrawHLine(state_.CurX, state_.CurX + state_.PrintWidth, state_.CurY);
    state_.LineDrawn = true;
    state_.CurY += state_.LineGap;
  }
  // Bold keeps the report font's current size when it exists, otherwise the job's base size.
  if (bold) UseFont(static_cast<int32_t>(state_.RptFont ? state_.RptFont->Size : base_), true);
  // GNone leaves one empty character height, without the line gap a printed line gets.
  if (!line && !bold) state_.CurY += state_.CharHeight;
}

}  // namespace gridkit::print
