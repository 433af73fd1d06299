// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "gridkit/host/grid/data_grid.h"
#include "gridkit/host/grid/flex_grid.h"
#include "gridkit/host/grid/list_view.h"
#include "gridkit/host/printer/host_form.h"
#include "gridkit/host/recordset/record_set.h"
#include "gridkit/host/std_font.h"
#include "gridkit/hosting_export.h"

namespace gridkit::hosting {

/// A host's object held by reference in an object property: the QObject the
/// host assigned, and the seam the component reads it through (the object's
/// own, or an adapter made when it was assigned). Once the host's object is
/// gone the property holds nothing.
template <class Seam>
class LentObject {
 public:
  /// The host's object; null once it is gone.
  QObject* Source() const { return source_.data(); }
  /// The seam over the host's object; null once the object is gone.
  Seam* Get() const { return source_ ? seam_ : nullptr; }
  /// Lends source through seam (held in adapter when one was made for it).
  void Lend(QObject* source, Seam* seam, std::unique_ptr<Seam> adapter = nullptr) {
    source_ = source;
    seam_ = seam;
    adapter_ = std::move(adapter);
  }

 private:
  QPointer<QObject> source_;
  Seam* seam_ = nullptr;
  std::unique_ptr<Seam> adapter_;
};

/// Each takes nullptr (the property then holds nothing), the in-memory object
/// of host_objects.h, or the Qt widget the kit adapts: a QTableWidget for a
/// flexible grid, a QTreeWidget for a list view, a QTableView for a data
/// grid, any QWidget for a form. Anything else raises host::Error 13.
GRIDKIT_HOSTING_EXPORT void LendFlexGrid(LentObject<host::FlexGrid>& lent, QObject* source);
GRIDKIT_HOSTING_EXPORT void LendListView(LentObject<host::ListView>& lent, QObject* source);
GRIDKIT_HOSTING_EXPORT void LendDataGrid(LentObject<host::DataGrid>& lent, QObject* source);
GRIDKIT_HOSTING_EXPORT void LendHostForm(LentObject<host::HostForm>& lent, QObject* source);
GRIDKIT_HOSTING_EXPORT void LendFont(LentObject<host::StdFont>& lent, QObject* source);
GRIDKIT_HOSTING_EXPORT void LendRecordSet(LentObject<host::RecordSet>& lent, QObject* source);

}  // namespace gridkit::hosting
