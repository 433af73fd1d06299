#pragma once
// Brisolet: the print class in its earlier form. It prints a host's
// flexible grid, list view or data grid as the same paginated report as
// Caldrino, but takes no base font size (every report is in 8, 9 and 10
// points) and takes a list view's sub-items by the place of the printed
// column among the printed columns.

#include <optional>
#include <string>

#include "gridkit/host/grid/data_grid.h"
#include "gridkit/host/grid/flex_grid.h"
#include "gridkit/host/grid/list_view.h"
#include "gridkit/host/message/message_box.h"
#include "gridkit/host/printer/host_form.h"
#include "gridkit/host/printer/printer.h"
#include "gridkit/host/regional/clock.h"
#include "gridkit/host/regional/regional_settings.h"
#include "gridkit/host/std_font.h"
#include "gridkit/print/report_options.h"
#include "gridkit/print_export.h"

namespace gridkit::print {

struct ReportContext;

class GRIDKIT_PRINT_EXPORT Brisolet {
 public:
  Brisolet(host::Printers& printers, host::MessageBox& messages, const host::Clock& clock,
           host::RegionalSettings regional = host::RegionalSettings::Default());

  host::FlexGrid* Fgrid() const { return fgrid_; }
  void setFgrid(host::FlexGrid* grid) { fgrid_ = grid; }
  host::ListView* ListV() const { return listV_; }
  void setListV(host::ListView* listView) { listV_ = listView; }
  host::DataGrid* DGrid() const { return dGrid_; }
  void setDGrid(host::DataGrid* grid) { dGrid_ = grid; }
  host::HostForm* ActFrm() const { return actFrm_; }
  void setActFrm(host::HostForm* form) { actFrm_ = form; }

  std::string PrintFromFlexGrid(const std::string& PrName, const ReportLayoutOptions& options = {});
  std::string PrintFromListView(const std::string& PrName, const ReportLayoutOptions& options = {});
  std::string PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal,
                                const DataGridLayoutOptions& options = {});

 private:
  ReportContext Context();

  host::Printers& printers_;
  host::MessageBox& messages_;
  const host::Clock& clock_;
  host::RegionalSettings regional_;
  host::FlexGrid* fgrid_ = nullptr;
  host::ListView* listV_ = nullptr;
  host::DataGrid* dGrid_ = nullptr;
  host::HostForm* actFrm_ = nullptr;
  std::optional<host::StdFont> RptFont_;
};

}  // namespace gridkit::print
