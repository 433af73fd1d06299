// SPDX-License-Identifier: MIT
// A QTableWidget (and any table model) lent as a flexible grid.

#include "gridkit/platform/qtwidgets/item_view_flex_grid.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableWidget>

#include "gridkit/engine/grid/memory_flex_grid.h"
#include "gridkit/host/colour/ole_color.h"
#include "gridkit/platform/qtwidgets/table_widget_fill.h"
#include "gridkit/platform/qtwidgets/table_widget_flex_grid.h"
#include "support/error_of.h"

namespace gridkit::qtwidgets {
namespace {

using test_support::ErrorOf;

// Three columns: a caption row, then data rows "r<row>c<col>".
class TableWidgetFlexGridTest : public ::testing::Test {
 protected:
  // The grid wraps the table, so the table must be built first; declaring table before grid
  // guarantees that order.
  TableWidgetFlexGridTest() : table(kRows, 3), grid(&table) {
    table.setHorizontalHeaderLabels({"Region", "Units", "Amount"});
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < 3; ++c)
        table.setItem(r, c, new QTableWidgetItem(QString("r%1c%2").arg(r).arg(c)));
    }
    // The view is sized so only part of the 200 rows is visible, which the top-row and
    // current-cell tests rely on.
    table.resize(400, 200);
  }

  static constexpr int kRows = 200;
  QTableWidget table;
  TableWidgetFlexGrid grid;
};

TEST_F(TableWidgetFlexGridTest, TheHeaderAndTheFirstRowsAreFixedAsTheApplicationSays) {
  EXPECT_EQ(grid.Rows(), kRows);
  EXPECT_EQ(grid.FixedRows(), 0);
  // With the header row on, the header becomes grid row 0, so model row r is grid row r+1 and Rows
  // grows by one. One fixed model row then adds to it: 1 + 1 = 2 fixed rows.
  grid.setHeaderRow(true);
  grid.setFixedModelRows(1);
  EXPECT_EQ(grid.Rows(), kRows + 1);
  EXPECT_EQ(grid.FixedRows(), 2);
  EXPECT_EQ(grid.TextMatrix(0, 1), "Units");
  EXPECT_EQ(grid.TextMatrix(1, 1), "r0c1");
  // Writing grid row 0 goes to the horizontal header item, not to a model cell.
  grid.setTextMatrix(0, 2, "Total");
  EXPECT_EQ(table.horizontalHeaderItem(2)->text(), "Total");
  // Asking for more fixed model rows than the model holds is refused with 380.
  EXPECT_EQ(ErrorOf([&] { grid.setFixedModelRows(kRows + 1); }), 380);
}

TEST_F(TableWidgetFlexGridTest, TheCurrentCellsLookComesFromTheItemRoles) {
  QFont bold = table.font();
  bold.setBold(true);
  table.item(3, 1)->setFont(bold);
  table.item(3, 1)->setForeground(QColor(0x11, 0x22, 0x33));
  table.item(3, 2)->setBackground(QColor(0xFF, 0, 0));
  QFont italic = table.font();
  italic.setItalic(true);
  table.item(4, 0)->setFont(italic);
  grid.setRow(3);
  grid.setCol(1);
  EXPECT_EQ(grid.Text(), "r3c1");
  EXPECT_TRUE(grid.CellFontBold());
  EXPECT_FALSE(grid.CellFontItalic());
  // Foreground (0x11, 0x22, 0x33) reads as BGR 0x332211. A role the item never set reads as 0.
  EXPECT_EQ(grid.CellForeColor(), 0x332211u);
  EXPECT_EQ(grid.CellBackColor(), 0u);
  grid.setCol(2);
  // Pure red reads as 0x0000FF because red sits in the low byte.
  EXPECT_EQ(grid.CellBackColor(), 0x0000FFu);
  EXPECT_EQ(grid.CellForeColor(), 0u);
  grid.setRow(4);
  grid.setCol(0);
  EXPECT_TRUE(grid.CellFontItalic());
  EXPECT_FALSE(grid.CellFontBold());
}

TEST(TableWidgetFillTest, SystemColoursReadBackAsThemselves) {
  // A system colour shows as the palette's RGB: it must still read back as
  // the system colour, which a report recognises as "any value but 0".
  engine::MemoryFlexGrid model(2, 3, 1);
  model.CellAt(1, 0).foreColor = host::kWindowTextColor;
  model.CellAt(1, 1).backColor = host::kWindowBackgroundColor;
  model.CellAt(1, 2).foreColor = 0x0000FF;
  QTableWidget table;
  // The returned grid is lent over the filled table, so its reads come from the table's items, not
  // from the model.
  const auto lent = ShowInTableWidget(model, table);
  lent->setRow(1);
  const std::vector<std::pair<uint32_t, uint32_t>> expected{
      {host::kWindowTextColor, 0}, {0, host::kWindowBackgroundColor}, {0x0000FF, 0}};
  for (int32_t col = 0; col < 3; ++col) {
    lent->setCol(col);
    EXPECT_EQ(lent->CellForeColor(), expected[static_cast<size_t>(col)].first) << col;
    EXPECT_EQ(lent->CellBackColor(), expected[static_cast<size_t>(col)].second) << col;
  }
  // A colour the host sets since reads as what it shows.
  table.item(1, 0)->setForeground(QColor(0x11, 0x22, 0x33));
  lent->setCol(0);
  EXPECT_EQ(lent->CellForeColor(), 0x332211u);
}

TEST_F(TableWidgetFlexGridTest, WidthsInTwipsFromTheViewsPixels) {
  const int dpi = table.logicalDpiX();
  // One inch of pixels at the logical dpi is 1440 twips.
  table.setColumnWidth(0, dpi);  // an inch
  EXPECT_EQ(grid.ColWidth(0), 1440);
  // Twips the grid was given read back exactly while the view keeps them.
  grid.setColWidth(1, 1000);
  EXPECT_EQ(grid.ColWidth(1), 1000);
  // Resizing the column in the view drops the remembered twips, so the width comes from the view's
  // pixels again.
  table.setColumnWidth(1, dpi * 2);
  EXPECT_EQ(grid.ColWidth(1), 2880);
  // Narrower than the header's least section: still as given.
  grid.setColWidth(0, 15);
  EXPECT_EQ(grid.ColWidth(0), 15);
  // A width of 0 hides the column, and a hidden column reads back as 0.
  grid.setColWidth(2, 0);
  EXPECT_TRUE(table.isColumnHidden(2));
  EXPECT_EQ(grid.ColWidth(2), 0);
  // Column 3 lies past the three columns and is refused with 30010.
  EXPECT_EQ(ErrorOf([&] { grid.ColWidth(3); }), 30010);
}

TEST_F(TableWidgetFlexGridTest, ColumnAlignmentFromTheFirstDataCellOrAsSet) {
  // The test expects an item with no alignment set to read 9, and right plus vertical centre to
  // read 7.
  EXPECT_EQ(grid.ColAlignment(0), 9);
  table.item(0, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_EQ(grid.ColAlignment(1), 7);
  // With one fixed model row, column 1's first data cell is model row 1, which has no alignment,
  // so the column reads 9 again.
  grid.setFixedModelRows(1);  // the first data cell is now row 1's
  EXPECT_EQ(grid.ColAlignment(1), 9);
  grid.setColAlignment(2, 4);
  EXPECT_EQ(grid.ColAlignment(2), 4);
  // Code 4 is expected to put horizontal and vertical centre on the column's existing items.
  EXPECT_EQ(Qt::Alignment(table.item(5, 2)->textAlignment()), Qt::AlignHCenter | Qt::AlignVCenter);
  // Cells filled later keep the column's alignment.
  grid.setRows(kRows + 1);
  grid.setTextMatrix(kRows, 2, "new");
  EXPECT_EQ(Qt::Alignment(table.item(kRows, 2)->textAlignment()),
            Qt::AlignHCenter | Qt::AlignVCenter);
}

TEST_F(TableWidgetFlexGridTest, TheViewFollowsTheCurrentCellOnlyOnceTheWalkIsOver) {
  int changes = 0;
  // RowColChange fires on every move: 200 row moves plus one column move make 201.
  grid.events.RowColChange = [&] { ++changes; };
  for (int r = 0; r < kRows; ++r)
    grid.setRow(r);
  grid.setCol(2);
  EXPECT_EQ(changes, kRows + 1);
  // No move of the view's current index while the walk runs.
  EXPECT_FALSE(table.currentIndex().isValid());
  QCoreApplication::processEvents();
  EXPECT_EQ(table.currentIndex().row(), kRows - 1);
  EXPECT_EQ(table.currentIndex().column(), 2);

  // Setting the top row is deferred in the same way; rowAt(0) reports the row at the top once
  // events are processed.
  grid.setTopRow(50);
  QCoreApplication::processEvents();
  EXPECT_EQ(table.rowAt(0), 50);
}

TEST_F(TableWidgetFlexGridTest, AMoveTheUserMakesIsTheCurrentCellAtOnce) {
  grid.setHeaderRow(true);
  int changes = 0;
  grid.events.RowColChange = [&] { ++changes; };
  // A move made in the view is reported at once, with no event processing. With the header row on,
  // view row 7 is grid row 8, and exactly one change fires.
  table.setCurrentCell(7, 1);
  EXPECT_EQ(grid.Row(), 8);
  EXPECT_EQ(grid.Col(), 1);
  EXPECT_EQ(changes, 1);
}

TEST_F(TableWidgetFlexGridTest, CountsClearAndMergeFlags) {
  grid.setRows(5);
  grid.setCols(2);
  EXPECT_EQ(table.rowCount(), 5);
  EXPECT_EQ(table.columnCount(), 2);
  QFont bold = table.font();
  bold.setBold(true);
  table.item(1, 1)->setFont(bold);
  // Clear empties the texts but keeps the row count and the cells' formatting.
  grid.Clear();
  EXPECT_EQ(grid.TextMatrix(1, 1), "");
  EXPECT_EQ(grid.Rows(), 5);
  grid.setRow(1);
  grid.setCol(1);
  EXPECT_TRUE(grid.CellFontBold());  // the look stays

  grid.setMergeRow(2, true);
  grid.setMergeCol(1, true);
  EXPECT_TRUE(grid.MergeRow(2));
  EXPECT_FALSE(grid.MergeRow(3));
  EXPECT_TRUE(grid.MergeCol(1));
  // Row 5 lies past rows 0 to 4 and is refused with 30009; a negative merge row gets the same
  // code.
  EXPECT_EQ(ErrorOf([&] { grid.setRow(5); }), 30009);
  EXPECT_EQ(ErrorOf([&] { grid.setMergeRow(-1, true); }), 30009);
}

TEST_F(TableWidgetFlexGridTest, TheGridsFontAndTheDesktopsTextColour) {
  QFont font("Liberation Sans");
  font.setPointSizeF(9.75);
  table.setFont(font);
  EXPECT_EQ(grid.Font().Name, "Liberation Sans");
  EXPECT_DOUBLE_EQ(grid.Font().Size, 9.75);
  // With the palette untouched, ForeColor reports the system window-text colour itself. Once the
  // Text role is set to (0, 0, 0x80), it reports BGR 0x800000.
  EXPECT_EQ(grid.ForeColor(), host::kWindowTextColor);
  QPalette colours = table.palette();
  colours.setColor(QPalette::Text, QColor(0, 0, 0x80));
  table.setPalette(colours);
  EXPECT_EQ(grid.ForeColor(), 0x800000u);
}

TEST(ItemViewFlexGridTest, AnyTableModelServesAndGrowsAtItsEnd) {
  QStandardItemModel model(2, 2);
  QTableView view;
  view.setModel(&model);
  ItemViewFlexGrid grid(&view);
  // A generic model grows and shrinks at its end: setRows(4) appends two rows, and setRows(1)
  // later removes rows from the end.
  grid.setRows(4);
  grid.setCols(3);
  EXPECT_EQ(model.rowCount(), 4);
  EXPECT_EQ(model.columnCount(), 3);
  grid.setTextMatrix(3, 2, "last");
  EXPECT_EQ(model.item(3, 2)->text(), "last");
  grid.setRows(1);
  EXPECT_EQ(model.rowCount(), 1);
}

TEST(ItemViewFlexGridTest, AViewWithoutAModelIsRefused) {
  QTableView view;
  // A view without a model is refused in the constructor with 91.
  EXPECT_EQ(ErrorOf([&] { ItemViewFlexGrid grid(&view); }), 91);
}

// The type-ahead search compares the cells' own strings on Qt; it must find
// the rows the in-memory grid finds, accents, an empty text and a text that
// is not UTF-8 included.
TEST(FindRowStartingWithTest, TheQtGridFindsWhatTheMemoryGridFinds) {
  // Rows 1, 3 and 4 differ only by case or length, so the search's case and prefix handling both
  // show.
  const std::vector<std::string> codes = {"Code", "B10", "\xC3\x89t\xC3\xA9",
                                          "b1",   "B1",  "\xC3\x89"};
  QTableWidget table(static_cast<int>(codes.size()), 2);
  TableWidgetFlexGrid qtGrid(&table);
  engine::MemoryFlexGrid memoryGrid(static_cast<int32_t>(codes.size()), 2, 1);
  for (size_t r = 0; r < codes.size(); ++r) {
    qtGrid.setTextMatrix(static_cast<int32_t>(r), 0, codes[r]);
    memoryGrid.setTextMatrix(static_cast<int32_t>(r), 0, codes[r]);
  }
  // The prefixes include the empty one, one that matches nothing and one with a trailing space;
  // each is compared against the memory grid from several start rows.
  for (const std::string prefix : {"B1", "b", "\xC3\x89", "\xC3\x89t", "", "Z", "\xC3", "B10 "}) {
    for (int32_t from : {0, 1, 3}) {
      EXPECT_EQ(qtGrid.FindRowStartingWith(0, prefix, from),
                memoryGrid.FindRowStartingWith(0, prefix, from))
          << "\"" << prefix << "\" from row " << from;
    }
  }
  EXPECT_EQ(qtGrid.FindRowStartingWith(0, "B1", 1), 1);
  // From row 2 the search skips row 3's "b1" and lands on row 4's "B1", so the match is
  // case-sensitive.
  EXPECT_EQ(qtGrid.FindRowStartingWith(0, "B1", 2), 4);
  EXPECT_EQ(qtGrid.FindRowStartingWith(0, "\xC3\x89", 3), 5);
}

}  // namespace
}  // namespace gridkit::qtwidgets
