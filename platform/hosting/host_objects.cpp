// SPDX-License-Identifier: MIT
#include "gridkit/hosting/host_objects.h"

namespace gridkit::hosting {

// The grid is moved in and owned here; Grid() returns a reference into it that stays valid while
// this object lives.
FlexGridObject::FlexGridObject(engine::MemoryFlexGrid grid, QObject* parent)
    : QObject(parent), grid_(std::move(grid)) {}

QString FlexGridObject::TextMatrix(int row, int col) const {
  // The engine's std::string cell text is turned into a QString with fromStdString, which reads it
  // as UTF-8.
  return QString::fromStdString(grid_.TextMatrix(row, col));
}

ListViewObject::ListViewObject(std::unique_ptr<engine::MemoryListView> list, QObject* parent)
    : QObject(parent), list_(std::move(list)) {}

ListViewObject::~ListViewObject() = default;

DataGridObject::DataGridObject(engine::MemoryDataGrid grid, QObject* parent)
    : QObject(parent), grid_(std::move(grid)) {}

FontObject::FontObject(host::StdFont font, QObject* parent)
    : QObject(parent), font_(std::move(font)) {}

// Records() and RecordCount() dereference records_ without a check, so records must not be null.
RecordSetObject::RecordSetObject(std::unique_ptr<host::RecordSet> records, QObject* parent)
    : QObject(parent), records_(std::move(records)) {}

RecordSetObject::~RecordSetObject() = default;

}  // namespace gridkit::hosting
