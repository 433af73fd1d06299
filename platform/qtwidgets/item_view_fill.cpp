#include "gridkit/platform/qtwidgets/item_view_fill.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <algorithm>
#include <vector>

#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/error.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"

namespace gridkit::qt {

namespace {

void UseTextColour(QWidget& widget, uint32_t foreColor) {
  if (host::IsSystemColor(foreColor)) return;
  QPalette colours = widget.palette();
  colours.setColor(QPalette::Text, QColorOf(foreColor, colours));
  widget.setPalette(colours);
}

// A column narrower than the header lets a section be is hidden, as a
// host hides a column it does not show.
template <class View>
void SetColumnWidth(View& view, QHeaderView& header, int column, int32_t twips) {
  const int pixels = TwipsToPixels(twips, view.logicalDpiX());
  const bool hidden = pixels < header.minimumSectionSize();
  view.setColumnHidden(column, hidden);
  if (!hidden) view.setColumnWidth(column, pixels);
}

void Colour(QTreeWidgetItem& item, int column, bool bold, uint32_t foreColor) {
  if (bold) {
    QFont font = item.font(column);
    font.setBold(true);
    item.setFont(column, font);
  }
  if (foreColor != host::kWindowTextColor) {
    item.setForeground(column, QColorOf(foreColor, QPalette()));
  }
}

}  // namespace

std::unique_ptr<TableViewDataGrid> ShowInTableView(const host::DataGridModel& grid,
                                                   QTableView& view) {
  const std::vector<host::DataGridColumnInfo> infos = grid.ColumnInfos();
  const auto columns = static_cast<int>(infos.size());
  const auto& records = grid.Records();
  auto* model = new QStandardItemModel(static_cast<int>(records.size()), columns, &view);
  for (int c = 0; c < columns; ++c) {
    const host::DataGridColumnInfo& info = infos[static_cast<size_t>(c)];
    model->setHeaderData(c, Qt::Horizontal, ToQString(info.caption));
    // General (3) leaves the column without an alignment of its own.
    if (info.alignment >= 0 && info.alignment <= 2) {
      model->setHeaderData(c, Qt::Horizontal, int(QtAlignmentOfHorizontal(info.alignment)),
                           Qt::TextAlignmentRole);
    }
  }
  for (size_t r = 0; r < records.size(); ++r) {
    for (size_t c = 0; c < records[r].size() && c < static_cast<size_t>(columns); ++c) {
      model->setItem(static_cast<int>(r), static_cast<int>(c),
                     new QStandardItem(ToQString(records[r][c])));
    }
  }
  view.setModel(model);
  view.setFont(QFontOf(grid.Font()));
  UseTextColour(view, grid.ForeColor());
  view.horizontalHeader()->setVisible(grid.ColumnHeaders());
  for (int c = 0; c < columns; ++c)
    SetColumnWidth(view, *view.horizontalHeader(), c, infos[static_cast<size_t>(c)].width);

  // Room for the window's rows whole, under the column header.
  const int rowHeight = view.verticalHeader()->defaultSectionSize();
  const int header = grid.ColumnHeaders() ? view.horizontalHeader()->sizeHint().height() : 0;
  view.resize(view.width(),
              std::max(1, grid.WindowRows()) * rowHeight + 2 * view.frameWidth() + header);
  return std::make_unique<TableViewDataGrid>(&view);
}

std::unique_ptr<TreeWidgetListView> ShowInTreeWidget(host::ListView& list, QTreeWidget& tree) {
  tree.clear();
  tree.setRootIsDecorated(false);
  tree.setFont(QFontOf(list.Font()));
  host::ListColumnHeaders& headers = list.ColumnHeaders();
  const int columns = headers.Count();
  tree.setColumnCount(columns);
  for (int k = 1; k <= columns; ++k) {
    host::ListColumnHeader& header = headers.Item(k);
    tree.headerItem()->setText(k - 1, ToQString(header.Text()));
    tree.headerItem()->setTextAlignment(k - 1, QtAlignmentOfHorizontal(header.Alignment()));
  }
  host::ListItems& items = list.ListItems();
  for (int32_t i = 1; i <= items.Count(); ++i) {
    host::ListItem& item = items.Item(i);
    // The tree owns the row from the start, whatever a read below raises.
    auto* row = new QTreeWidgetItem(&tree);
    row->setText(0, ToQString(item.Text()));
    Colour(*row, 0, item.Bold(), item.ForeColor());
    for (int k = 1; k < columns; ++k) {
      row->setText(k, ToQString(item.SubItems(k)));
      try {
        host::ListSubItem& sub = item.ListSubItems(k);
        Colour(*row, k, sub.Bold(), sub.ForeColor());
      } catch (const host::Error&) {
        // An item with fewer sub-items than columns shows the rest empty.
      }
    }
  }
  for (int k = 1; k <= columns; ++k)
    SetColumnWidth(tree, *tree.header(), k - 1, headers.Item(k).Width());
  return std::make_unique<TreeWidgetListView>(&tree);
}

}  // namespace gridkit::qt
