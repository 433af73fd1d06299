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

/// A flexible grid of the host's own, held in memory, as an object property takes it.
class GRIDKIT_HOSTING_EXPORT FlexGridObject : public QObject {
  Q_OBJECT
  Q_PROPERTY(int Rows READ Rows)
  Q_PROPERTY(int Cols READ Cols)

 public:
  /// Holds the grid.
  explicit FlexGridObject(engine::MemoryFlexGrid grid, QObject* parent = nullptr);
  /// The grid as the components read it.
  host::FlexGrid& Grid() { return grid_; }
  /// The number of rows.
  int Rows() const { return grid_.Rows(); }
  /// The number of columns.
  int Cols() const { return grid_.Cols(); }
  /// The text of a cell.
  Q_INVOKABLE QString TextMatrix(int row, int col) const;

 private:
  engine::MemoryFlexGrid grid_;
};

/// A list view of the host's own, held in memory.
class GRIDKIT_HOSTING_EXPORT ListViewObject : public QObject {
  Q_OBJECT

 public:
  /// Holds the list.
  explicit ListViewObject(std::unique_ptr<engine::MemoryListView> list, QObject* parent = nullptr);
  ~ListViewObject() override;
  /// The list as the components read it.
  host::ListView& List() { return *list_; }

 private:
  std::unique_ptr<engine::MemoryListView> list_;
};

/// A data-bound grid of the host's own, held in memory.
class GRIDKIT_HOSTING_EXPORT DataGridObject : public QObject {
  Q_OBJECT

 public:
  /// Holds the grid.
  explicit DataGridObject(engine::MemoryDataGrid grid, QObject* parent = nullptr);
  /// The grid as the components read it.
  host::DataGrid& Grid() { return grid_; }

 private:
  engine::MemoryDataGrid grid_;
};

/// A font of the host's own, as the CSV export's MyFont takes it.
class GRIDKIT_HOSTING_EXPORT FontObject : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString Name READ Name WRITE setName)
  Q_PROPERTY(double Size READ Size WRITE setSize)
  Q_PROPERTY(bool Bold READ Bold WRITE setBold)
  Q_PROPERTY(bool Italic READ Italic WRITE setItalic)

 public:
  /// Holds the font.
  explicit FontObject(host::StdFont font = {}, QObject* parent = nullptr);
  /// The font as the components read it.
  host::StdFont& Font() { return font_; }
  ///@{
  /// The font's name.
  QString Name() const { return QString::fromStdString(font_.Name); }
  void setName(const QString& name) { font_.Name = name.toStdString(); }
  ///@}
  ///@{
  /// The font's size in points.
  double Size() const { return font_.Size; }
  void setSize(double size) { font_.Size = size; }
  ///@}
  ///@{
  /// Bold.
  bool Bold() const { return font_.Bold; }
  void setBold(bool bold) { font_.Bold = bold; }
  ///@}
  ///@{
  /// Italic.
  bool Italic() const { return font_.Italic; }
  void setItalic(bool italic) { font_.Italic = italic; }
  ///@}

 private:
  host::StdFont font_;
};

/// A record set of the host's own, as the lookup takes it.
class GRIDKIT_HOSTING_EXPORT RecordSetObject : public QObject {
  Q_OBJECT
  Q_PROPERTY(int RecordCount READ RecordCount)

 public:
  /// Holds the record set.
  explicit RecordSetObject(std::unique_ptr<host::RecordSet> records, QObject* parent = nullptr);
  ~RecordSetObject() override;
  /// The record set as the components read it.
  host::RecordSet& Records() { return *records_; }
  /// The number of records; -1 when the cursor cannot count.
  int RecordCount() const { return records_->RecordCount(); }

 private:
  std::unique_ptr<host::RecordSet> records_;
};

}  // namespace gridkit::hosting
