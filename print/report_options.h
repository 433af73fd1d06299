// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gridkit/host/error.h"

namespace gridkit::print {

/// How a group heading or total row is recognised from one cell's look.
enum HeadDifferenceConstants : int32_t { HNone = 0, HBackColor = 1, HForeColor = 2, HBold = 3 };

/// What a recognised row gets.
enum GroupConstants : int32_t { GNone = 0, GBold = 1, GLine = 2, GBoth = 3 };

/// The job options after the printer's name, in the methods' order, but for
/// the base font size (which the earlier print class does not take).
struct ReportLayoutOptions {
  /// Rules between the columns and at the margins.
  bool LineBetnCol = false;
  /// A rule under every body row.
  bool LineBetnRow = false;
  /// Rules above, between and under the header rows.
  bool LineReqForHead = true;
  /// How a group heading row is found: by the back colour, fore colour or bold of its cell in
  /// GpHeadCol.
  HeadDifferenceConstants GpHeadDiffBy = HNone;
  /// The column (0-based, hidden ones counted) whose cell finds group headings.
  int32_t GpHeadCol = 0;
  /// How a total row is found, as GpHeadDiffBy.
  HeadDifferenceConstants TotalDiffBy = HNone;
  /// The column whose cell finds total rows.
  int32_t TotalCol = 0;
  /// A bold heading line at the top of every page.
  std::string PageHead1;
  /// A second heading line under it.
  std::string PageHead2;
  /// A bold line at the top of the first page.
  std::string CompanyName;
  /// A line under the company name.
  std::string CompanyAddress;
  /// A rule under the last row of every page and of the report.
  bool LineOnPageBreak = true;
  /// What a group heading row found gets: bold, rules above and below, or both.
  GroupConstants GroupsDiffOn = GNone;
  /// What a total row found gets, as GroupsDiffOn.
  GroupConstants TotalDiffOn = GNone;
  ///@{
  /// In characters and lines; values up to 2 count as 2.
  int32_t LeftMargin = 2;
  int32_t TopMargin = 2;
  ///@}
  /// The date and time line at the end of the last page.
  bool PrintDateReqLastPage = true;
};

/// The options of a report job, with their defaults, the two enumerations
/// that steer group and total rows, and the job's fixed result texts.
struct ReportOptions : ReportLayoutOptions {
  /// Base font size in points.
  int32_t LngFontSize = 8;
};

/// The options of a data grid report: those of the other reports without
/// group and total recognition (its one totals row is built from StrTotal).
struct DataGridLayoutOptions {
  /// Rules between the columns and at the margins.
  bool LineBetnCol = false;
  /// A rule under every body row.
  bool LineBetnRow = false;
  /// Rules above, between and under the caption row.
  bool LineReqForHead = true;
  /// A bold heading line at the top of every page.
  std::string PageHead1;
  /// A second heading line under it.
  std::string PageHead2;
  /// A bold line at the top of the first page.
  std::string CompanyName;
  /// A line under the company name.
  std::string CompanyAddress;
  /// A rule under the last row of every page and of the report.
  bool LineOnPageBreak = true;
  /// What the totals row gets: bold, rules above and below, or both.
  GroupConstants TotalDiffOn = GNone;
  ///@{
  /// In characters and lines; values up to 2 count as 2.
  int32_t LeftMargin = 2;
  int32_t TopMargin = 2;
  ///@}
  /// The date and time line at the end of the last page.
  bool PrintDateReqLastPage = true;

  /// The same as the options of the other reports, recognising nothing.
  ReportOptions AsReportOptions(int32_t LngFontSize) const {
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
    options.LngFontSize = LngFontSize;
    return options;
  }

  /// The options of the other reports that a data grid report takes.
  static DataGridLayoutOptions From(const ReportOptions& options) {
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
};

/// The options of a data grid report, with the base font size.
struct DataGridReportOptions : DataGridLayoutOptions {
  /// Base font size in points.
  int32_t LngFontSize = 8;

  /// The same as the options of the other reports, recognising nothing.
  ReportOptions AsReportOptions() const {
    return DataGridLayoutOptions::AsReportOptions(LngFontSize);
  }
};

/// The totals texts of a data grid report: the element whose index is a
/// column's number is that column's total; the indexes start at LowerBound,
/// as the array declares them.
struct StrTotalArray {
  /// The index of the first total.
  int32_t LowerBound = 0;
  /// The totals' texts, from LowerBound on.
  std::vector<std::string> Items;

  /// Raises "Subscript out of range" for an index the array does not hold.
  const std::string& operator()(int32_t index) const {
    const int64_t at = static_cast<int64_t>(index) - LowerBound;
    if (at < 0 || at >= static_cast<int64_t>(Items.size())) {
      throw host::Error::Standard(host::err::kSubscriptOutOfRange);
    }
    return Items[static_cast<size_t>(at)];
  }
};

namespace result {
inline constexpr std::string_view kInvalidPrinterName = "Invalid Printer Name";
inline constexpr std::string_view kNoDataOnGrid = "There is no Data on the grid";
inline constexpr std::string_view kNoDataOnListView = "There is no Data on the ListView";
inline constexpr std::string_view kPaperWidthExceeds = "Paper Width Exceeds";
}  // namespace result

}  // namespace gridkit::print
