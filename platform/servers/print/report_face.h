// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "gridkit/hosting/class_face.h"
#include "gridkit/hosting/lent_object.h"
#include "gridkit/print/print_object.h"
#include "gridkit/print/report_options.h"

// A report method's layout parameters, in their order, as its face
// declares them and as it passes them on.
#define GRIDKIT_REPORT_LAYOUT_PARAMETERS                                                          \
  bool LineBetnCol, bool LineBetnRow, bool LineReqForHead, HeadDifferenceConstants GpHeadDiffBy,  \
      int GpHeadCol, HeadDifferenceConstants TotalDiffBy, int TotalCol, const QString &PageHead1, \
      const QString &PageHead2, const QString &CompanyName, const QString &CompanyAddress,        \
      bool LineOnPageBreak, GroupConstants GroupsDiffOn, GroupConstants TotalDiffOn,              \
      int LeftMargin, int TopMargin, bool PrintDateReqLastPage
#define GRIDKIT_REPORT_LAYOUT_ARGUMENTS                                                     \
  LineBetnCol, LineBetnRow, LineReqForHead, GpHeadDiffBy, GpHeadCol, TotalDiffBy, TotalCol, \
      PageHead1, PageHead2, CompanyName, CompanyAddress, LineOnPageBreak, GroupsDiffOn,     \
      TotalDiffOn, LeftMargin, TopMargin, PrintDateReqLastPage
#define GRIDKIT_DATA_GRID_LAYOUT_PARAMETERS                                                \
  bool LineBetnCol, bool LineBetnRow, bool LineReqForHead, const QString &PageHead1,       \
      const QString &PageHead2, const QString &CompanyName, const QString &CompanyAddress, \
      bool LineOnPageBreak, GroupConstants TotalDiffOn, int LeftMargin, int TopMargin,     \
      bool PrintDateReqLastPage
#define GRIDKIT_DATA_GRID_LAYOUT_ARGUMENTS                                                     \
  LineBetnCol, LineBetnRow, LineReqForHead, PageHead1, PageHead2, CompanyName, CompanyAddress, \
      LineOnPageBreak, TotalDiffOn, LeftMargin, TopMargin, PrintDateReqLastPage

namespace gridkit::servers {

// What the report classes of the three print builds share: the objects to
// print, the form, and the enumerations.
class ReportFace : public hosting::ClassFace {
  Q_OBJECT
  Q_PROPERTY(QObject* Fgrid READ Fgrid WRITE setFgrid)
  Q_PROPERTY(QObject* ListV READ ListV WRITE setListV)
  Q_PROPERTY(QObject* DGrid READ DGrid WRITE setDGrid)
  Q_PROPERTY(QObject* ActFrm READ ActFrm WRITE setActFrm)

 public:
  enum HeadDifferenceConstants {
    HNone = print::HNone,
    HBackColor = print::HBackColor,
    HForeColor = print::HForeColor,
    HBold = print::HBold
  };
  Q_ENUM(HeadDifferenceConstants)
  enum GroupConstants {
    GNone = print::GNone,
    GBold = print::GBold,
    GLine = print::GLine,
    GBoth = print::GBoth
  };
  Q_ENUM(GroupConstants)

  ReportFace(std::shared_ptr<hosting::HostServices> services, QObject* parent);

  QObject* Fgrid() const { return fgrid_.Source(); }
  void setFgrid(QObject* grid);
  QObject* ListV() const { return listV_.Source(); }
  void setListV(QObject* list);
  QObject* DGrid() const { return dGrid_.Source(); }
  void setDGrid(QObject* grid);
  QObject* ActFrm() const { return actFrm_.Source(); }
  void setActFrm(QObject* form);

 protected:
  // Gives the job the objects the host has lent (afresh before each call,
  // so that one the host has deleted since reads as nothing) and the
  // printer's device name ("PDF" is the built-in PDF printer when no queue
  // has that name).
  std::string Prepare(print::PrintObject& job, const QString& PrName);
  static print::ReportLayoutOptions LayoutOptions(GRIDKIT_REPORT_LAYOUT_PARAMETERS);
  static print::DataGridLayoutOptions DataGridLayout(GRIDKIT_DATA_GRID_LAYOUT_PARAMETERS);
  static print::StrTotalArray StrTotalOf(const QStringList& StrTotal);
  static QVariantMap LayoutDefaults();
  static QVariantMap DataGridLayoutDefaults();

 private:
  hosting::LentObject<host::FlexGrid> fgrid_;
  hosting::LentObject<host::ListView> listV_;
  hosting::LentObject<host::DataGrid> dGrid_;
  hosting::LentObject<host::HostForm> actFrm_;
};

}  // namespace gridkit::servers
