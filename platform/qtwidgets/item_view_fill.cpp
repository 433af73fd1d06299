// SPDX-License-Identifier: MIT
#include "gridkit/platform/qtwidgets/item_view_fill.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <algorithm>
#include <functional>
#include <vector>

#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/error.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"

namespace gridkit::qtwidgets {

namespace {

// A system colour leaves the palette alone, so the text keeps the style's own colour; any other
// colour is resolved against the widget's current palette.
void UseTextColour(QWidget& widget, uint32_t foreColor) {
  if (host::IsSystemColor(foreColor)) return;
  QPalette colours = widget.palette();
  colours.setColor(QPalette::Text, QColorOf(foreColor, colours));
  widget.setPalette(colours);
}

// Every column keeps the width it was given, however narrow, and reads it
// back (kGivenTwipsRole); a width of 0 or less hides it. The last column is
// not stretched.
template <class View>
void SetColumnWidths(View& view, QHeaderView& header, const std::vector<int32_t>& widths,
                     const std::function<void(int, int32_t)>& keep) {
  // Without this the last column would stretch to fill the view and lose its given width; the
  // minimum of 1 stops a narrow given width from being raised to the style's minimum.
  header.setStretchLastSection(false);
  header.setMinimumSectionSize(1);
  for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
    const int32_t twips = widths[static_cast<size_t>(column)];
    // A column with a positive width is unhidden here, so filling a view again undoes an earlier
    // hide.
    view.setColumnHidden(column, twips <= 0);
    if (twips <= 0) continue;
    view.setColumnWidth(column, std::max(1, TwipsToPixels(twips, view.logicalDpiX())));
    // Only shown columns are recorded, so a hidden column has no given twips to read back.
    keep(column, twips);
  }
}

// Bold is only ever added, never cleared. A colour equal to the window text colour leaves the item
// at its default. Any other colour is both shown and stored raw under kGivenForeColorRole, so the
// exact value asked for can be read back.
void Colour(QTreeWidgetItem& item, int column, bool bold, uint32_t foreColor) {
  if (bold) {
    QFont font = item.font(column);
    font.setBold(true);
    item.setFont(column, font);
  }
  if (foreColor != host::kWindowTextColor) {
    item.setForeground(column, QColorOf(foreColor, QPalette()));
    item.setData(column, kGivenForeColorRole, static_cast<qlonglong>(foreColor));
  }
}

}  // namespace

// Builds a fresh item model sized records by columns, fills it, puts it on the view, applies font,
// colour, header and widths, then sizes the view's height to the grid's window rows.
std::unique_ptr<TableViewDataGrid> ShowInTableView(const engine::MemoryDataGrid& grid,
                                                   QTableView& view) {
  const std::vector<engine::DataGridColumnInfo> infos = grid.ColumnInfos();
  const auto columns = static_cast<int>(infos.size());
  const auto& records = grid.Records();
  auto* model = new QStandardItemModel(static_cast<int>(records.size()), columns, &view);
  for (int c = 0; c < columns; ++c) {
    const engine::DataGridColumnInfo& info = infos[static_cast<size_t>(c)];
    model->setHeaderData(c, Qt::Horizontal, qt::ToQString(info.caption));
    // General (3) leaves the column without an alignment of its own.
    if (info.alignment >= 0 && info.alignment <= 2) {
      model->setHeaderData(c, Qt::Horizontal, int(QtAlignmentOfHorizontal(info.alignment)),
                           Qt::TextAlignmentRole);
    }
  }
  for (size_t r = 0; r < records.size(); ++r) {
    // A record longer than the column list is cut off. A shorter one leaves its last cells without
    // items, and they show empty.
    for (size_t c = 0; c < records[r].size() && c < static_cast<size_t>(columns); ++c) {
      model->setItem(static_cast<int>(r), static_cast<int>(c),
                     new QStandardItem(qt::ToQString(records[r][c])));
    }
  }
  view.setModel(model);
  view.setFont(QFontOf(grid.Font()));
  UseTextColour(view, grid.ForeColor());
  view.horizontalHeader()->setVisible(grid.ColumnHeaders());
  std::vector<int32_t> widths;
  for (const engine::DataGridColumnInfo& info : infos)
    widths.push_back(info.width);
  // The given twips go into the model's header data, where the adapter over the view can read
  // them.
  SetColumnWidths(view, *view.horizontalHeader(), widths, [model](int column, int32_t twips) {
    model->setHeaderData(column, Qt::Horizontal, twips, kGivenTwipsRole);
  });

  // Room for the window's rows whole, under the column header.
  const int rowHeight = view.verticalHeader()->defaultSectionSize();
  const int header = grid.ColumnHeaders() ? view.horizontalHeader()->sizeHint().height() : 0;
  // Height is rows times the default row height, plus both frame edges and the header. With 5 rows
  // of 30 px, a 1 px frame and a 25 px header, that gives 150 + 2 + 25 = 177 px. A window row
  // count below 1 counts as 1.
  view.resize(view.width(),
              std::max(1, grid.WindowRows()) * rowHeight + 2 * view.frameWidth() + header);
  return std::make_unique<TableViewDataGrid>(&view);
}

std::unique_ptr<TreeWidgetListView> ShowInTreeWidget(host::ListView& list, QTreeWidget& tree) {
  // Clearing first makes a second fill replace the rows instead of adding to them.
  tree.clear();
  // The list is flat, so no space is kept for expand markers.
  tree.setRootIsDecorated(false);
  tree.setFont(QFontOf(list.Font()));
  host::ListColumnHeaders& headers = list.ColumnHeaders();
  const int columns = headers.Count();
  tree.setColumnCount(columns);
  // The list's headers are counted from 1 and the tree's columns from 0, hence k - 1.
  for (int k = 1; k <= columns; ++k) {
    host::ListColumnHeader& header = headers.Item(k);
    tree.headerItem()->setText(k - 1, qt::ToQString(header.Text()));
    tree.headerItem()->setTextAlignment(k - 1, QtAlignmentOfHorizontal(header.Alignment()));
  }
  host::ListItems& items = list.ListItems();
  for (int32_t i = 1; i <= items.Count(); ++i) {
    host::ListItem& item = items.Item(i);
    // The tree owns the row from the start, whatever a read below raises.
    auto* row = new QTreeWidgetItem(&tree);
    row->setText(0, qt::ToQString(item.Text()));
    Colour(*row, 0, item.Bold(), item.ForeColor());
    for (int k = 1; k < columns; ++k) {
      // Only reading the sub-item's formatting is guarded; an error from the text itself still
      // leaves the function.
      row->setText(k, qt::ToQString(item.SubItems(k)));
      try {
        host::ListSubItem& sub = item.ListSubItems(k);
        Colour(*row, k, sub.Bold(), sub.ForeColor());
      } catch (const host::Error&) {
        // An item with fewer sub-items than columns shows the rest empty.
      }
    }
  }
  std::vector<int32_t> widths;
  for (int k = 1; k <= columns; ++k)
    widths.push_back(headers.Item(k).Width());
  // The given twips are stored on the header item for reading back.
  SetColumnWidths(tree, *tree.header(), widths, [&tree](int column, int32_t twips) {
    tree.headerItem()->setData(column, kGivenTwipsRole, twips);
  });
  return std::make_unique<TreeWidgetListView>(&tree);
}

}  // namespace gridkit::qtwidgets
