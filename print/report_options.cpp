/*
 * Converts data grid options to and from the general report options and looks up a totals text by
 * its declared index. AsReportOptions copies each shared field and the given size into a fresh
 * ReportOptions, so group and total recognition stay at their defaults (HNone, column 0, GNone).
 * From copies the shared fields back, dropping the recognition settings and the font size.
 */
#include "gridkit/print/report_options.h"

#include "gridkit/host/error.h"

namespace gridkit::print {

ReportOptions DataGridLayoutOptions::AsReportOptions(int32_t LngFontSize) const {
  ReportOptions options;
  options.LineBetnCol = LineBetnCol;
  options.LineBetnRow = LineBetnRow;
  options.LineReqForHead = LineReqForHead;
  options.PageHead1 = PageHead1;
  options.PageHead2 = PageHead2;
  options.CompanyName = CompanyName;
  options.CompanyAddress = CompanyAddress;
  options.LineOnPageBreak = LineOnPageBreak;
  options.TotalDiffOn = TotalDiffOn;
  options.LeftMargin = LeftMargin;
  options.TopMargin = TopMargin;
  options.PrintDateReqLastPage = PrintDateReqLastPage;
  // The size comes from the argument, as the layout options hold none of their own.
  options.LngFontSize = LngFontSize;
  return options;
}

// GpHeadDiffBy, GpHeadCol, TotalDiffBy, TotalCol, GroupsDiffOn and LngFontSize of the source are
// not carried over.
DataGridLayoutOptions DataGridLayoutOptions::From(const ReportOptions& options) {
  DataGridLayoutOptions layout;
  layout.LineBetnCol = options.LineBetnCol;
  layout.LineBetnRow = options.LineBetnRow;
  layout.LineReqForHead = options.LineReqForHead;
  layout.PageHead1 = options.PageHead1;
  layout.PageHead2 = options.PageHead2;
  layout.CompanyName = options.CompanyName;
  layout.CompanyAddress = options.CompanyAddress;
  layout.LineOnPageBreak = options.LineOnPageBreak;
  layout.TotalDiffOn = options.TotalDiffOn;
  layout.LeftMargin = options.LeftMargin;
  layout.TopMargin = options.TopMargin;
  layout.PrintDateReqLastPage = options.PrintDateReqLastPage;
  return layout;
}

const std::string& StrTotalArray::operator()(int32_t index) const {
  // With LowerBound 1 and three items, index 3 gives position 2 and index 0 gives -1, which
  // raises; 64-bit arithmetic keeps extreme indexes from wrapping.
  const int64_t at = static_cast<int64_t>(index) - LowerBound;
  if (at < 0 || at >= static_cast<int64_t>(Items.size())) {
    throw host::Error::Standard(host::err::kSubscriptOutOfRange);
  }
  return Items[static_cast<size_t>(at)];
}

}  // namespace gridkit::print
