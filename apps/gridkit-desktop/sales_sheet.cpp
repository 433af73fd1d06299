// SPDX-License-Identifier: MIT
#include "sales_sheet.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "gridkit/host/text/numeric_reading.h"
#include "gridkit/platform/qt/sqlite_query.h"

namespace gridkit::desktop {

namespace {

constexpr int32_t kCols = 9;
constexpr uint32_t kGroupBack = 0xF5EBDE;  // a light blue behind each region's heading
constexpr uint32_t kTotalFore = 0x800000;  // navy totals

// Holds the sums for one region or for the whole sheet. Add reads columns 4, 5, 6 and 8 of an
// order row (ordered, shipped, returned, revenue) and truncates the quantities to whole numbers.
struct Totals {
  int64_t ordered = 0;
  int64_t shipped = 0;
  int64_t returned = 0;
  double revenue = 0;

  void Add(const std::vector<std::string>& order) {
    ordered += static_cast<int64_t>(host::ReadNumber(order[4]));
    shipped += static_cast<int64_t>(host::ReadNumber(order[5]));
    returned += static_cast<int64_t>(host::ReadNumber(order[6]));
    revenue += host::ReadNumber(order[8]);
  }
  // The title goes in the product column. Unit price and the key columns stay blank, and revenue
  // is formatted with MoneyText.
  std::vector<std::string> Row(const std::string& title) const {
    return {"",
            "",
            title,
            "",
            std::to_string(ordered),
            std::to_string(shipped),
            std::to_string(returned),
            "",
            MoneyText(revenue)};
  }
};

class SheetBuilder {
 public:
  SheetBuilder() : grid_(0, kCols, 0) {}

  // Each caption heading is repeated over the columns it covers, and the row is marked for
  // merging. Both rows are made fixed, so together they form the sheet's header.
  void Caption() {
    Add({"", "", "", "", "Quantities", "Quantities", "Quantities", "Amounts (EUR)",
         "Amounts (EUR)"});
    grid_.setMergeRow(Last(), true);
    Add({"Id", "Region", "Product", "Order date", "Ordered", "Shipped", "Returned", "Unit price",
         "Revenue"});
    grid_.setFixedRows(2);
  }
  // The region's name fills all nine cells of a merged, bold row with the group background.
  void Group(const std::string& region) {
    Add(std::vector<std::string>(kCols, region + " region"));
    grid_.setMergeRow(Last(), true);
    for (int32_t col = 0; col < kCols; ++col) {
      grid_.CellAt(Last(), col).bold = true;
      grid_.CellAt(Last(), col).backColor = kGroupBack;
    }
  }
  // Unit price and revenue arrive as the query's text and are rewritten as money: "1234.5" becomes
  // "1,234.50".
  void Order(std::vector<std::string> order) {
    order[7] = MoneyText(host::ReadNumber(order[7]));
    order[8] = MoneyText(host::ReadNumber(order[8]));
    Add(std::move(order));
  }
  // Grand totals differ from region totals only by being italic.
  void Total(const Totals& totals, const std::string& title, bool grand) {
    Add(totals.Row(title));
    for (int32_t col = 0; col < kCols; ++col) {
      engine::FlexCell& cell = grid_.CellAt(Last(), col);
      cell.bold = true;
      cell.italic = grand;
      cell.foreColor = kTotalFore;
    }
  }
  // Widths and alignments are set after all rows exist. Merging column 1 lets consecutive equal
  // region cells join. Returning by move leaves the builder empty, so Finish must be its last
  // call.
  engine::MemoryFlexGrid Finish() {
    const int32_t widths[kCols] = {0, 1400, 2200, 1300, 1000, 1000, 1000, 1200, 1500};
    const int16_t alignments[kCols] = {9, 1, 1, 4, 7, 7, 7, 7, 7};
    for (int32_t col = 0; col < kCols; ++col) {
      grid_.setColWidth(col, widths[col]);
      grid_.setColAlignment(col, alignments[col]);
    }
    grid_.setMergeCol(1, true);
    grid_.setFont({"Arial", 10});
    return std::move(grid_);
  }

 private:
  // Only meaningful after Add has created at least one row.
  int32_t Last() const { return grid_.Rows() - 1; }
  // Grows the grid by one row and fills it; texts needs kCols entries.
  void Add(std::vector<std::string> texts) {
    grid_.setRows(grid_.Rows() + 1);
    for (int32_t col = 0; col < kCols; ++col)
      grid_.setTextMatrix(Last(), col, texts[static_cast<size_t>(col)]);
  }

  engine::MemoryFlexGrid grid_;
};

}  // namespace

// Rounds to whole cents first, then groups the whole part by threes from the right. For -1234.567,
// that gives 123457 cents, "1234" becomes "1,234" and the fraction is 57, so the result is
// "-1,234.57". An amount that rounds to 0 cents gets no minus sign, and a fraction below 10 is
// padded, so 5 cents reads "0.05".
std::string MoneyText(double amount) {
  const auto cents = static_cast<int64_t>(std::llround(std::fabs(amount) * 100));
  std::string whole = std::to_string(cents / 100);
  for (auto at = static_cast<int64_t>(whole.size()) - 3; at > 0; at -= 3)
    whole.insert(static_cast<size_t>(at), ",");
  const int64_t fraction = cents % 100;
  return (amount < 0 && cents != 0 ? "-" : "") + whole + "." + (fraction < 10 ? "0" : "") +
         std::to_string(fraction);
}

engine::MemoryFlexGrid SalesSheet(const std::string& databasePath) {
  const qt::QueryTable orders = qt::RunSqliteQuery(databasePath, kSalesQuery);
  SheetBuilder sheet;
  sheet.Caption();
  Totals grand;
  // Groups by runs of equal region in id order, so a region whose orders are not consecutive by id
  // forms more than one group. i advances only in the inner loop.
  for (size_t i = 0; i < orders.rows.size();) {
    const std::string region = orders.rows[i][1];
    sheet.Group(region);
    Totals group;
    for (; i < orders.rows.size() && orders.rows[i][1] == region; ++i) {
      group.Add(orders.rows[i]);
      sheet.Order(orders.rows[i]);
    }
    sheet.Total(group, "Total " + region, false);
    // Grand totals add up the group sums, so each order is counted once.
    grand.ordered += group.ordered;
    grand.shipped += group.shipped;
    grand.returned += group.returned;
    grand.revenue += group.revenue;
  }
  sheet.Total(grand, "Grand total", true);
  return sheet.Finish();
}

}  // namespace gridkit::desktop
