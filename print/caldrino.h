#pragma once
// Caldrino: prints a host's flexible grid, list view or data grid as a
// paginated report on a printer chosen by device name. Each method runs one
// whole job and returns "" when it printed to the end, else the reason: a
// fixed result text, or the description of the failure that stopped it.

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

class GRIDKIT_PRINT_EXPORT Caldrino {
 public:
  // The printers, the box for the landscape questions, the clock of the date
  // line and the regional settings its date is written in.
  Caldrino(host::Printers& printers, host::MessageBox& messages, const host::Clock& clock,
           host::RegionalSettings regional = host::RegionalSettings::Default());

  // The sources and the host form, borrowed: plain references the class
  // never clears.
  host::FlexGrid* Fgrid() const { return fgrid_; }
  void setFgrid(host::FlexGrid* grid) { fgrid_ = grid; }
  host::ListView* ListV() const { return listV_; }
  void setListV(host::ListView* listView) { listV_ = listView; }
  host::DataGrid* DGrid() const { return dGrid_; }
  void setDGrid(host::DataGrid* grid) { dGrid_ = grid; }
  // Only its width of "W" is used, to read the grid's column widths.
  host::HostForm* ActFrm() const { return actFrm_; }
  void setActFrm(host::HostForm* form) { actFrm_ = form; }

  // A LngFontSize below 8 is raised to 8 in the caller's options too.
  std::string PrintFromFlexGrid(const std::string& PrName, ReportOptions& options);
  std::string PrintFromFlexGrid(const std::string& PrName);
  // The list view's column headers head every page, its items are the body;
  // the size is used as passed.
  std::string PrintFromListView(const std::string& PrName, ReportOptions& options);
  std::string PrintFromListView(const std::string& PrName);
  // The data grid's captions head every page, its records are the body, and
  // StrTotal (one text per column number) the totals row after them.
  std::string PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal,
                                DataGridReportOptions& options);
  std::string PrintFromDataGrid(const std::string& PrName, const StrTotalArray& StrTotal);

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
  // The one font of the reports, kept from job to job.
  std::optional<host::StdFont> RptFont_;
};

}  // namespace gridkit::print
