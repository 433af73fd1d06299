// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "gridkit/engine/grid/memory_data_grid.h"
#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/engine/grid/memory_list_view.h"
#include "gridkit/host/recordset/record_set.h"
#include "gridkit/host/std_font.h"
#include "gridkit/hosting_export.h"

namespace gridkit::hosting {

// Objects a host without Qt widgets of its own (a script) lends the classes:
// in-memory grids, a list view, a data grid, a font and a record set, each a
// QObject that an object property takes by reference.

class GRIDKIT_HOSTING_EXPORT FlexGridObject : public QObject {
  Q_OBJECT
  Q_PROPERTY(int Rows READ Rows)
  Q_PROPERTY(int Cols READ Cols)

 public:
  explicit FlexGridObject(engine::MemoryFlexGrid grid, QObject* parent = nullptr);
  host::FlexGrid& Grid() { return grid_; }
  int Rows() const { return grid_.Rows(); }
  int Cols() const { return grid_.Cols(); }
  Q_INVOKABLE QString TextMatrix(int row, int col) const;

 private:
  engine::MemoryFlexGrid grid_;
};

class GRIDKIT_HOSTING_EXPORT ListViewObject : public QObject {
  Q_OBJECT

 public:
  explicit ListViewObject(std::unique_ptr<engine::MemoryListView> list, QObject* parent = nullptr);
  ~ListViewObject() override;
  host::ListView& List() { return *list_; }

 private:
  std::unique_ptr<engine::MemoryListView> list_;
};

class GRIDKIT_HOSTING_EXPORT DataGridObject : public QObject {
  Q_OBJECT

 public:
  explicit DataGridObject(engine::MemoryDataGrid grid, QObject* parent = nullptr);
  host::DataGrid& Grid() { return grid_; }

 private:
  engine::MemoryDataGrid grid_;
};

class GRIDKIT_HOSTING_EXPORT FontObject : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString Name READ Name WRITE setName)
  Q_PROPERTY(double Size READ Size WRITE setSize)
  Q_PROPERTY(bool Bold READ Bold WRITE setBold)
  Q_PROPERTY(bool Italic READ Italic WRITE setItalic)

 public:
  explicit FontObject(host::StdFont font = {}, QObject* parent = nullptr);
  host::StdFont& Font() { return font_; }
  QString Name() const { return QString::fromStdString(font_.Name); }
  void setName(const QString& name) { font_.Name = name.toStdString(); }
  double Size() const { return font_.Size; }
  void setSize(double size) { font_.Size = size; }
  bool Bold() const { return font_.Bold; }
  void setBold(bool bold) { font_.Bold = bold; }
  bool Italic() const { return font_.Italic; }
  void setItalic(bool italic) { font_.Italic = italic; }

 private:
  host::StdFont font_;
};

class GRIDKIT_HOSTING_EXPORT RecordSetObject : public QObject {
  Q_OBJECT
  Q_PROPERTY(int RecordCount READ RecordCount)

 public:
  explicit RecordSetObject(std::unique_ptr<host::RecordSet> records, QObject* parent = nullptr);
  ~RecordSetObject() override;
  host::RecordSet& Records() { return *records_; }
  int RecordCount() const { return records_->RecordCount(); }

 private:
  std::unique_ptr<host::RecordSet> records_;
};

}  // namespace gridkit::hosting
