// SPDX-License-Identifier: MIT
#include "report_face.h"

namespace gridkit::servers {

ReportFace::ReportFace(std::shared_ptr<hosting::HostServices> services, QObject* parent)
    : ClassFace(std::move(services), parent) {}

// Each setter hands the host's object to its LentObject inside Guard. The matching getter returns
// that LentObject's Source(), which is not necessarily what Get() yields when Prepare runs.
void ReportFace::setFgrid(QObject* grid) {
  Guard([&] { hosting::LendFlexGrid(fgrid_, grid); });
}

void ReportFace::setListV(QObject* list) {
  Guard([&] { hosting::LendListView(listV_, list); });
}

void ReportFace::setDGrid(QObject* grid) {
  Guard([&] { hosting::LendDataGrid(dGrid_, grid); });
}

void ReportFace::setActFrm(QObject* form) {
  Guard([&] { hosting::LendHostForm(actFrm_, form); });
}

// All four objects are set on every job, including those the calling method does not print, so a
// job never keeps an object from an earlier call. The returned device name is whatever the
// printers service resolves PrName to.
std::string ReportFace::Prepare(print::PrintObject& job, const QString& PrName) {
  job.setFgrid(fgrid_.Get());
  job.setListV(listV_.Get());
  job.setDGrid(dGrid_.Get());
  job.setActFrm(actFrm_.Get());
  return Services().printers->Resolve(PrName.toStdString());
}

print::ReportLayoutOptions ReportFace::LayoutOptions(GRIDKIT_REPORT_LAYOUT_PARAMETERS) {
  print::ReportLayoutOptions options;
  options.LineBetnCol = LineBetnCol;
  options.LineBetnRow = LineBetnRow;
  options.LineReqForHead = LineReqForHead;
  // The face's enumerators are defined equal to their print counterparts, so this cast keeps the
  // value's meaning; the same holds for the other enum casts below.
  options.GpHeadDiffBy = static_cast<print::HeadDifferenceConstants>(GpHeadDiffBy);
  options.GpHeadCol = GpHeadCol;
  options.TotalDiffBy = static_cast<print::HeadDifferenceConstants>(TotalDiffBy);
  options.TotalCol = TotalCol;
  options.PageHead1 = PageHead1.toStdString();
  options.PageHead2 = PageHead2.toStdString();
  options.CompanyName = CompanyName.toStdString();
  options.CompanyAddress = CompanyAddress.toStdString();
  options.LineOnPageBreak = LineOnPageBreak;
  options.GroupsDiffOn = static_cast<print::GroupConstants>(GroupsDiffOn);
  options.TotalDiffOn = static_cast<print::GroupConstants>(TotalDiffOn);
  options.LeftMargin = LeftMargin;
  options.TopMargin = TopMargin;
  options.PrintDateReqLastPage = PrintDateReqLastPage;
  return options;
}

// A data grid's report has no recognition of group and total rows.
print::DataGridLayoutOptions ReportFace::DataGridLayout(GRIDKIT_DATA_GRID_LAYOUT_PARAMETERS) {
  // Group heading and total recognition are forced off (HNone and column 0 twice, GNone for
  // groups), while TotalDiffOn passes through unchanged. The full options are then converted by
  // DataGridLayoutOptions::From.
  print::ReportOptions options;
  static_cast<print::ReportLayoutOptions&>(options) =
      LayoutOptions(LineBetnCol, LineBetnRow, LineReqForHead, HNone, 0, HNone, 0, PageHead1,
                    PageHead2, CompanyName, CompanyAddress, LineOnPageBreak, GNone, TotalDiffOn,
                    LeftMargin, TopMargin, PrintDateReqLastPage);
  return print::DataGridLayoutOptions::From(options);
}

// Copies the totals in list order; an empty list gives an empty Items.
print::StrTotalArray ReportFace::StrTotalOf(const QStringList& StrTotal) {
  print::StrTotalArray totals;
  for (const QString& total : StrTotal)
    totals.Items.push_back(total.toStdString());
  return totals;
}

// The defaults are the job options' own.
QVariantMap ReportFace::LayoutDefaults() {
  // Enumerations are stored as int so the map carries the same numbers the face's Q_ENUM values
  // have.
  const print::ReportLayoutOptions d;
  return {{"LineBetnCol", d.LineBetnCol},
          {"LineBetnRow", d.LineBetnRow},
          {"LineReqForHead", d.LineReqForHead},
          {"GpHeadDiffBy", static_cast<int>(d.GpHeadDiffBy)},
          {"GpHeadCol", d.GpHeadCol},
          {"TotalDiffBy", static_cast<int>(d.TotalDiffBy)},
          {"TotalCol", d.TotalCol},
          {"PageHead1", QString::fromStdString(d.PageHead1)},
          {"PageHead2", QString::fromStdString(d.PageHead2)},
          {"CompanyName", QString::fromStdString(d.CompanyName)},
          {"CompanyAddress", QString::fromStdString(d.CompanyAddress)},
          {"LineOnPageBreak", d.LineOnPageBreak},
          {"GroupsDiffOn", static_cast<int>(d.GroupsDiffOn)},
          {"TotalDiffOn", static_cast<int>(d.TotalDiffOn)},
          {"LeftMargin", d.LeftMargin},
          {"TopMargin", d.TopMargin},
          {"PrintDateReqLastPage", d.PrintDateReqLastPage}};
}

QVariantMap ReportFace::DataGridLayoutDefaults() {
  QVariantMap defaults = LayoutDefaults();
  // Removes exactly the five parameters that GRIDKIT_DATA_GRID_LAYOUT_PARAMETERS lacks.
  // TotalDiffOn stays because the data grid methods still take it.
  for (const char* recognition :
       {"GpHeadDiffBy", "GpHeadCol", "TotalDiffBy", "TotalCol", "GroupsDiffOn"}) {
    defaults.remove(recognition);
  }
  return defaults;
}

}  // namespace gridkit::servers
