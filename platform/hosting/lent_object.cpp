// SPDX-License-Identifier: MIT
#include "gridkit/hosting/lent_object.h"

#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>

#include "gridkit/host/error.h"
#include "gridkit/hosting/host_objects.h"
#include "gridkit/platform/qtwidgets/table_view_data_grid.h"
#include "gridkit/platform/qtwidgets/table_widget_flex_grid.h"
#include "gridkit/platform/qtwidgets/tree_widget_list_view.h"
#include "gridkit/platform/qtwidgets/widget_host_form.h"

namespace gridkit::hosting {

namespace {

// Raises 13 with the standard text, naming the source's class and what was wanted, such as "a
// QLabel is not a font object".
[[noreturn]] void NotA(QObject* source, const char* what) {
  throw host::Error(host::err::kTypeMismatch, host::StandardErrorText(host::err::kTypeMismatch) +
                                                  ": a " + source->metaObject()->className() +
                                                  " is not " + what);
}

}  // namespace

void LendFlexGrid(LentObject<host::FlexGrid>& lent, QObject* source) {
  // A null source clears the lending and drops any adapter made before.
  if (!source) return lent.Lend(nullptr, nullptr);
  // An in-memory grid lends its own grid and needs no adapter; it is checked before the widget
  // case.
  if (auto* grid = qobject_cast<FlexGridObject*>(source)) return lent.Lend(source, &grid->Grid());
  if (auto* table = qobject_cast<QTableWidget*>(source)) {
    auto adapter = std::make_unique<qtwidgets::TableWidgetFlexGrid>(table);
    // The seam pointer is taken before the move, since adapter is empty afterwards. lent then owns
    // the adapter until the next Lend, and Get() returns null once the table is destroyed.
    host::FlexGrid* seam = adapter.get();
    return lent.Lend(source, seam, std::move(adapter));
  }
  // Nothing is lent when this raises, so the property keeps what it held before.
  NotA(source, "a flexible grid (a grid object or a QTableWidget)");
}

void LendListView(LentObject<host::ListView>& lent, QObject* source) {
  if (!source) return lent.Lend(nullptr, nullptr);
  // A QTreeWidget is wrapped in a list view adapter in the same way the table is above.
  if (auto* list = qobject_cast<ListViewObject*>(source)) return lent.Lend(source, &list->List());
  if (auto* tree = qobject_cast<QTreeWidget*>(source)) {
    auto adapter = std::make_unique<qtwidgets::TreeWidgetListView>(tree);
    host::ListView* seam = adapter.get();
    return lent.Lend(source, seam, std::move(adapter));
  }
  NotA(source, "a list view (a list view object or a QTreeWidget)");
}

void LendDataGrid(LentObject<host::DataGrid>& lent, QObject* source) {
  if (!source) return lent.Lend(nullptr, nullptr);
  if (auto* grid = qobject_cast<DataGridObject*>(source)) return lent.Lend(source, &grid->Grid());
  // Any QTableView is adapted as a data grid, including a QTableWidget, since it derives from
  // QTableView.
  if (auto* view = qobject_cast<QTableView*>(source)) {
    auto adapter = std::make_unique<qtwidgets::TableViewDataGrid>(view);
    host::DataGrid* seam = adapter.get();
    return lent.Lend(source, seam, std::move(adapter));
  }
  NotA(source, "a data grid (a data grid object or a QTableView)");
}

void LendHostForm(LentObject<host::HostForm>& lent, QObject* source) {
  if (!source) return lent.Lend(nullptr, nullptr);
  // Any QWidget is accepted, so this only raises for an object that is not a widget.
  if (auto* widget = qobject_cast<QWidget*>(source)) {
    auto adapter = std::make_unique<qtwidgets::WidgetHostForm>(widget);
    host::HostForm* seam = adapter.get();
    return lent.Lend(source, seam, std::move(adapter));
  }
  NotA(source, "a form (a QWidget)");
}

void LendFont(LentObject<host::StdFont>& lent, QObject* source) {
  if (!source) return lent.Lend(nullptr, nullptr);
  // A font has no widget form, so only a FontObject is lent; the record set below likewise accepts
  // only a RecordSetObject.
  if (auto* font = qobject_cast<FontObject*>(source)) return lent.Lend(source, &font->Font());
  NotA(source, "a font object");
}

void LendRecordSet(LentObject<host::RecordSet>& lent, QObject* source) {
  if (!source) return lent.Lend(nullptr, nullptr);
  if (auto* records = qobject_cast<RecordSetObject*>(source)) {
    return lent.Lend(source, &records->Records());
  }
  NotA(source, "a record set object");
}

}  // namespace gridkit::hosting
