#pragma once
// The options of a report job, with their defaults, the two enumerations
// that steer group and total rows, and the job's fixed result texts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gridkit/print_export.h"

namespace gridkit::print {

// How a group heading or total row is recognised from one cell's look.
enum HeadDifferenceConstants : int32_t { HNone = 0, HBackColor = 1, HForeColor = 2, HBold = 3 };

// What a recognised row gets.
enum GroupConstants : int32_t { GNone = 0, GBold = 1, GLine = 2, GBoth = 3 };

// The job options after the printer's name, in the methods' order, but for
// the base font size (which the earlier print class does not take).
struct GRIDKIT_PRINT_EXPORT ReportLayoutOptions {
  bool LineBetnCol = false;
  bool LineBetnRow = false;
  bool LineReqForHead = true;
  HeadDifferenceConstants GpHeadDiffBy = HNone;
  int32_t GpHeadCol = 0;
  HeadDifferenceConstants TotalDiffBy = HNone;
  int32_t TotalCol = 0;
  std::string PageHead1;
  std::string PageHead2;
  std::string CompanyName;
  std::string CompanyAddress;
  bool LineOnPageBreak = true;
  GroupConstants GroupsDiffOn = GNone;
  GroupConstants TotalDiffOn = GNone;
  // In characters and lines; values up to 2 count as 2.
  int32_t LeftMargin = 2;
  int32_t TopMargin = 2;
  bool PrintDateReqLastPage = true;
};

struct GRIDKIT_PRINT_EXPORT ReportOptions : ReportLayoutOptions {
  // Base font size in points.
  int32_t LngFontSize = 8;
};

// The options of a data grid report: those of the other reports without
// group and total recognition (its one totals row is built from StrTotal).
struct GRIDKIT_PRINT_EXPORT DataGridLayoutOptions {
  bool LineBetnCol = false;
  bool LineBetnRow = false;
  bool LineReqForHead = true;
  std::string PageHead1;
  std::string PageHead2;
  std::string CompanyName;
  std::string CompanyAddress;
  bool LineOnPageBreak = true;
  GroupConstants TotalDiffOn = GNone;
  int32_t LeftMargin = 2;
  int32_t TopMargin = 2;
  bool PrintDateReqLastPage = true;

  // The same as the options of the other reports, recognising nothing.
  ReportOptions AsReportOptions(int32_t LngFontSize) const;
  // The options of the other reports that a data grid report takes.
  static DataGridLayoutOptions From(const ReportOptions& options);
};

struct GRIDKIT_PRINT_EXPORT DataGridReportOptions : DataGridLayoutOptions {
  int32_t LngFontSize = 8;

  ReportOptions AsReportOptions() const {
    return DataGridLayoutOptions::AsReportOptions(LngFontSize);
  }
};

// The totals texts of a data grid report: the element whose index is a
// column's number is that column's total; the indexes start at LowerBound,
// as the array declares them.
struct GRIDKIT_PRINT_EXPORT StrTotalArray {
  int32_t LowerBound = 0;
  std::vector<std::string> Items;

  // Raises "Subscript out of range" for an index the array does not hold.
  const std::string& operator()(int32_t index) const;
};

namespace result {
inline constexpr std::string_view kInvalidPrinterName = "Invalid Printer Name";
inline constexpr std::string_view kNoDataOnGrid = "There is no Data on the grid";
inline constexpr std::string_view kNoDataOnListView = "There is no Data on the ListView";
inline constexpr std::string_view kPaperWidthExceeds = "Paper Width Exceeds";
}  // namespace result

}  // namespace gridkit::print
