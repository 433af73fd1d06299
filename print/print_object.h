// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <utility>

#include "gridkit/host/grid/data_grid.h"
#include "gridkit/host/grid/flex_grid.h"
#include "gridkit/host/grid/list_view.h"
#include "gridkit/host/message/message_box.h"
#include "gridkit/host/printer/host_form.h"
#include "gridkit/host/printer/printer.h"
#include "gridkit/host/regional/clock.h"
#include "gridkit/host/regional/regional_settings.h"
#include "gridkit/host/std_font.h"
#include "gridkit/print_export.h"

namespace gridkit::print {

struct ReportContext;
struct PrintPolicy;

/// What every print class holds: the printers and services a job runs with,
/// the sources the host lends it (plain references the class never clears),
/// the host form whose width of "W" reads the column widths, and the one
/// report font, kept from job to job. It is all inline: each print library
/// compiles its own, and exports none.
class GRIDKIT_PRINT_EXPORT PrintObject {
 public:
  /// The printers, the box for the landscape questions, the clock of the date
  /// line and the regional settings its date is written in.
  PrintObject(host::Printers& printers, host::MessageBox& messages, const host::Clock& clock,
              host::RegionalSettings regional = host::RegionalSettings::Default())
      : printers_(printers), messages_(messages), clock_(clock), regional_(std::move(regional)) {}

  ///@{
  /// The flexible grid PrintFromFlexGrid prints.
  host::FlexGrid* Fgrid() const { return fgrid_; }
  void setFgrid(host::FlexGrid* grid) { fgrid_ = grid; }
  ///@}
  ///@{
  /// The list view PrintFromListView prints.
  host::ListView* ListV() const { return listV_; }
  void setListV(host::ListView* listView) { listV_ = listView; }
  ///@}
  ///@{
  /// The data-bound grid PrintFromDataGrid prints.
  host::DataGrid* DGrid() const { return dGrid_; }
  void setDGrid(host::DataGrid* grid) { dGrid_ = grid; }
  ///@}
  ///@{
  /// Only its width of "W" is used, to read the sources' column widths.
  host::HostForm* ActFrm() const { return actFrm_; }
  void setActFrm(host::HostForm* form) { actFrm_ = form; }
  ///@}

 private:
  /// What a job of this object runs with, under a print library's policy.
  friend ReportContext JobContext(PrintObject& object, const PrintPolicy& policy);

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
