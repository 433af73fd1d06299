// SPDX-License-Identifier: MIT
// The drawing routines every line of the report goes through.

#include <algorithm>
#include <cmath>

#include "gridkit/host/error.h"
#include "gridkit/host/text/utf8.h"
#include "gridkit/print/amount_text.h"
#include "gridkit/print/report_job.h"

namespace gridkit::print {

void ReportJob::SetPos(double x, double y) {
  printer_.setCurrentX(x);
  printer_.setCurrentY(y);
}

void ReportJob::PrintCenter(std::string_view text, double span, double x, double y) {
  SetPos(x + (span - printer_.TextWidth(text)) / 2, y);
  printer_.Print(text);
}

void ReportJob::PrintRight(std::string_view text, double span, double x, double y) {
  SetPos(x + span - printer_.TextWidth(text), y);
  printer_.Print(text);
}

void ReportJob::DrawHLine(double x1, double x2, double y) {
  printer_.Line(x1, y, x2, y);
}

void ReportJob::DrawVLine(double x, double y1, double y2) {
  printer_.Line(x, y1, x, y2);
}

// A text too wide for its column keeps as many characters as fit, measured
// in the font it is printed in: the first ones, or the last ones when it is
// right-aligned. A right-aligned amount that does not fit shows "#"
// characters instead, as many as fit, as a spreadsheet shows a number too
// wide for its column: a cut amount would read as a different one.
std::string ReportJob::FitText(std::string_view text, double width, int32_t alignment) {
  if (!(printer_.TextWidth(text) > width)) return std::string(text);
  const bool right = alignment == 1;
  std::string hashes;
  if (right && ReadsAsAmount(text)) {
    // Enough to fill the width, whatever the widths of "#" and the digits.
    const double hash = printer_.TextWidth("#");
    size_t count = host::CharCount(text);
    if (hash > 0) count = std::max(count, static_cast<size_t>(std::min(width / hash, 1e6)) + 2);
    hashes.assign(count, '#');
  }
  const std::string_view source = hashes.empty() ? text : std::string_view(hashes);
  const size_t n = host::CharCount(source);
  auto part = [&](size_t keep) {
    return right ? host::CharSlice(source, n - keep, keep) : host::CharSlice(source, 0, keep);
  };
  // The most characters that fit; none when not even one does.
  size_t fits = 0;
  size_t tooMany = n;
  while (tooMany - fits > 1) {
    const size_t keep = fits + (tooMany - fits) / 2;
    if (printer_.TextWidth(part(keep)) > width) {
      tooMany = keep;
    } else {
      fits = keep;
    }
  }
  return part(fits);
}

void ReportJob::UseFont(int32_t size, bool bold) {
  if (size <= 0) throw host::Error::Standard(host::err::kInvalidPropertyValue);
  if (!state_.RptFont) state_.RptFont.emplace();
  host::StdFont& font = *state_.RptFont;
  font.Name = "Arial";
  font.Size = size;
  font.Bold = bold;
  printer_.setFont(font);
}

}  // namespace gridkit::print
