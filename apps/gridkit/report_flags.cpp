// SPDX-License-Identifier: MIT
#include "report_flags.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gridkit/apps/common/app_errors.h"
#include "gridkit/host/text/utf8.h"

namespace gridkit::cli {

namespace {

// An option's accepted words, each paired with the value it stands for, in the order they are
// tried and listed.
template <typename T>
using Words = std::vector<std::pair<std::string_view, T>>;

// The value of the flag among its words, their case ignored.
template <typename T>
T ReadWord(const CommandOptions& options, std::string_view name, const Words<T>& words,
           T fallback) {
  // An absent flag gives the fallback without any checking.
  if (!options.Has(name)) return fallback;
  const std::string value = options.Get(name);
  std::string choices;
  for (const auto& [word, meaning] : words) {
    // The first word that matches wins. The choices string grows as the loop goes, so when nothing
    // matches it lists every word, e.g. "--total-diff-by must be none|backcolor|forecolor|bold,
    // not 'red'".
    if (host::EqualIgnoringCase(value, word)) return meaning;
    choices += (choices.empty() ? "" : "|") + std::string(word);
  }
  throw apps::UsageError("--" + std::string(name) + " must be " + choices + ", not '" + value +
                         "'");
}

// The look that sets a group head or a total row apart from the other rows.
const Words<print::HeadDifferenceConstants> kDifferenceWords = {
    {"none", print::HNone},
    {"backcolor", print::HBackColor},
    {"forecolor", print::HForeColor},
    {"bold", print::HBold},
};

// How the groups or the totals are emphasised: bold, a line, both or neither.
const Words<print::GroupConstants> kEmphasisWords = {
    {"none", print::GNone},
    {"bold", print::GBold},
    {"line", print::GLine},
    {"both", print::GBoth},
};

}  // namespace

// Each field falls back to the value ReportOptions already holds, so absent flags keep its
// defaults.
print::ReportOptions ReadReportOptions(const CommandOptions& options) {
  print::ReportOptions report;
  report.LineBetnCol = options.Has("line-betn-col");
  report.LineBetnRow = options.Has("line-betn-row");
  // The no- switches invert: a setting stays on unless its no- switch is given.
  report.LineReqForHead = !options.Has("no-line-req-for-head");
  report.GpHeadDiffBy = ReadWord(options, "gp-head-diff-by", kDifferenceWords, report.GpHeadDiffBy);
  report.GpHeadCol = options.GetInteger("gp-head-col", report.GpHeadCol);
  report.TotalDiffBy = ReadWord(options, "total-diff-by", kDifferenceWords, report.TotalDiffBy);
  report.TotalCol = options.GetInteger("total-col", report.TotalCol);
  report.PageHead1 = options.Get("page-head1");
  report.PageHead2 = options.Get("page-head2");
  report.CompanyName = options.Get("company-name");
  report.CompanyAddress = options.Get("company-address");
  report.LineOnPageBreak = !options.Has("no-line-on-page-break");
  report.GroupsDiffOn = ReadWord(options, "groups-diff-on", kEmphasisWords, report.GroupsDiffOn);
  report.TotalDiffOn = ReadWord(options, "total-diff-on", kEmphasisWords, report.TotalDiffOn);
  report.LeftMargin = options.GetInteger("left-margin", report.LeftMargin);
  report.TopMargin = options.GetInteger("top-margin", report.TopMargin);
  report.PrintDateReqLastPage = !options.Has("no-print-date");
  report.LngFontSize = options.GetInteger("font-size", report.LngFontSize);
  return report;
}

BoxAnswer ReadBoxAnswer(const CommandOptions& options, std::string_view name) {
  // Built once, on the first call, and shared by every later call.
  static const Words<BoxAnswer> kAnswers = {
      {"ask", BoxAnswer::Ask},
      {"yes", BoxAnswer::Yes},
      {"no", BoxAnswer::No},
      {"cancel", BoxAnswer::Cancel},
  };
  return ReadWord(options, name, kAnswers, BoxAnswer::Ask);
}

BoxAnswer ReadLandscapeAnswer(const CommandOptions& options) {
  return ReadBoxAnswer(options, "landscape");
}

double ReadHostWWidth(const CommandOptions& options, double fallback) {
  if (!options.Has("host-w-width")) return fallback;
  const std::string value = options.Get("host-w-width");
  double twips = 0;
  const char* end = value.data() + value.size();
  const auto [stop, error] = std::from_chars(value.data(), end, twips);
  // Rejects an empty value, text that does not parse, trailing characters ("12px" stops before
  // "px"), zero and negatives, and NaN, since !(NaN > 0) holds. It also rejects anything above
  // 1e9, including "inf". "165" passes.
  if (value.empty() || error != std::errc() || stop != end || !(twips > 0) || twips > 1e9) {
    throw apps::UsageError("--host-w-width needs a positive number of twips, not '" + value + "'");
  }
  return twips;
}

}  // namespace gridkit::cli
