// SPDX-License-Identifier: MIT
#include "gridkit/apps/common/item_grid_loaders.h"

#include <array>
#include <limits>
#include <optional>

#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/input_limits.h"
#include "gridkit/apps/common/json_checks.h"
#include "gridkit/host/colour/ole_color.h"
#include "gridkit/host/error.h"
#include "gridkit/platform/qt/sqlite_query.h"

namespace gridkit::apps {

namespace {

// This width goes to each column or header that names none, and to every column made from query
// fields.
constexpr int32_t kDefaultWidth = 1440;

// These keys are accepted at the top of a data grid description. The lists below do the same for
// its columns, for a list view, and for a list view's headers, items and sub-item styles.
constexpr std::array<std::string_view, 7> kDataGridKeys{
    "columns", "records", "visibleRows", "columnHeaders", "clampsScroll", "font", "foreColor"};
constexpr std::array<std::string_view, 3> kDataColumnKeys{"caption", "width", "alignment"};
constexpr std::array<std::string_view, 3> kListViewKeys{"columnHeaders", "items", "font"};
constexpr std::array<std::string_view, 3> kListHeaderKeys{"text", "width", "alignment"};
constexpr std::array<std::string_view, 5> kListItemKeys{"text", "subItems", "bold", "foreColor",
                                                        "subItemStyles"};
constexpr std::array<std::string_view, 2> kSubItemStyleKeys{"bold", "foreColor"};

// This font is set on every grid and list view before any font key is read. It is also passed to
// Font as the base that a partial font description fills from.
const host::StdFont kDefaultFont{"Arial", 8};

class ItemGridReader : public JsonChecks {
 public:
  using JsonChecks::JsonChecks;

  // Columns are read before records because each record is checked against the column count. With
  // no columns key there are no columns, so any record holding a text fails. windowRows, when
  // given, wins over the visibleRows key.
  engine::MemoryDataGrid ReadDataGrid(const json& doc,
                                      std::optional<int32_t> windowRows = std::nullopt) const {
    CheckObject(doc, "the data grid description");
    CheckKeys(doc, kDataGridKeys, "the data grid description");
    std::vector<engine::DataGridColumnInfo> columns;
    if (const json* list = Find(doc, "columns")) {
      CheckArray(*list, "columns", "column objects");
      // The number of columns is limited before any column is read.
      CheckGridCols(static_cast<int64_t>(list->size()), Name());
      for (size_t c = 0; c < list->size(); ++c) {
        const json& column = (*list)[c];
        const std::string where = Indexed("columns", c);
        CheckObject(column, where);
        CheckKeys(column, kDataColumnKeys, where);
        // A column without keys gets an empty caption, the default width and alignment 0. An
        // alignment, when given, may run from 0 to 3.
        engine::DataGridColumnInfo info{"", kDefaultWidth, 0};
        if (const json* v = Find(column, "caption")) info.caption = Text(*v, where + ".caption");
        if (const json* v = Find(column, "width")) info.width = NonNegative(*v, where + ".width");
        if (const json* v = Find(column, "alignment")) {
          info.alignment = static_cast<int16_t>(Integer(*v, where + ".alignment", 0, 3));
        }
        columns.push_back(std::move(info));
      }
    }
    std::vector<std::vector<std::string>> records;
    if (const json* list = Find(doc, "records")) {
      CheckArray(*list, "records", "records");
      // One extra row is counted for the header row of captions, and the cell limit is taken on
      // records by columns.
      CheckGridRows(static_cast<int64_t>(list->size()) + 1, Name());
      CheckGridCells(static_cast<int64_t>(list->size()), static_cast<int64_t>(columns.size()),
                     Name());
      records.reserve(list->size());
      for (size_t r = 0; r < list->size(); ++r) {
        const json& record = (*list)[r];
        const std::string where = Indexed("records", r);
        CheckArray(record, where, "texts");
        // A longer record fails. A shorter one is padded with empty texts by the resize below, so
        // with 3 columns ["a"] becomes ["a", "", ""].
        if (record.size() > columns.size()) {
          Fail(where + " has " + std::to_string(record.size()) + " texts for " +
               std::to_string(columns.size()) + " columns");
        }
        std::vector<std::string> texts;
        texts.reserve(columns.size());
        for (size_t c = 0; c < record.size(); ++c)
          texts.push_back(Text(record[c], Indexed(where, c)));
        texts.resize(columns.size());
        records.push_back(std::move(texts));
      }
    }
    // visibleRows may run from 0 to the int16_t maximum.
    int32_t visibleRows = kDefaultVisibleRows;
    if (const json* v = Find(doc, "visibleRows")) {
      visibleRows = Integer(*v, "visibleRows", 0, std::numeric_limits<int16_t>::max());
    }
    engine::MemoryDataGrid grid(std::move(columns), std::move(records),
                                windowRows.value_or(visibleRows));
    if (const json* v = Find(doc, "columnHeaders")) {
      grid.setColumnHeaders(Flag(*v, "columnHeaders"));
    }
    if (const json* v = Find(doc, "clampsScroll")) grid.setClampsScroll(Flag(*v, "clampsScroll"));
    // The default font is set first, so a description without a font key still gets kDefaultFont.
    grid.setFont(kDefaultFont);
    if (const json* v = Find(doc, "font")) grid.setFont(Font(*v, kDefaultFont));
    if (const json* v = Find(doc, "foreColor")) grid.setForeColor(Color(*v, "foreColor"));
    return grid;
  }

  // The font is set before any column or item is added. The number of headers, not the items, sets
  // how many sub-items an item may hold.
  std::unique_ptr<engine::MemoryListView> ReadListView(const json& doc) const {
    CheckObject(doc, "the list view description");
    CheckKeys(doc, kListViewKeys, "the list view description");
    auto list = std::make_unique<engine::MemoryListView>();
    list->setFont(kDefaultFont);
    if (const json* v = Find(doc, "font")) list->setFont(Font(*v, kDefaultFont));
    size_t columns = 0;
    if (const json* headers = Find(doc, "columnHeaders")) {
      CheckArray(*headers, "columnHeaders", "column header objects");
      // The header count is limited before any header is read.
      CheckGridCols(static_cast<int64_t>(headers->size()), Name());
      columns = headers->size();
      for (size_t k = 0; k < headers->size(); ++k) {
        const json& header = (*headers)[k];
        const std::string where = Indexed("columnHeaders", k);
        CheckObject(header, where);
        CheckKeys(header, kListHeaderKeys, where);
        std::string text;
        int32_t width = kDefaultWidth;
        int16_t alignment = 0;
        if (const json* v = Find(header, "text")) text = Text(*v, where + ".text");
        if (const json* v = Find(header, "width")) width = NonNegative(*v, where + ".width");
        if (const json* v = Find(header, "alignment")) {
          alignment = static_cast<int16_t>(Integer(*v, where + ".alignment", 0, 2));
        }
        list->AddColumn(std::move(text), width, alignment);
      }
    }
    if (const json* items = Find(doc, "items")) {
      CheckArray(*items, "items", "item objects");
      // Items are limited as rows, with one more for the header, and as cells against the header
      // count.
      CheckGridRows(static_cast<int64_t>(items->size()) + 1, Name());
      CheckGridCells(static_cast<int64_t>(items->size()), static_cast<int64_t>(columns), Name());
      for (size_t i = 0; i < items->size(); ++i)
        ReadItem((*items)[i], Indexed("items", i), columns, *list);
    }
    return list;
  }

 private:
  // The item is added with empty text and then filled from its keys, in the order text, bold,
  // foreColor, sub-items, then sub-item styles.
  void ReadItem(const json& item, const std::string& where, size_t columns,
                engine::MemoryListView& list) const {
    CheckObject(item, where);
    CheckKeys(item, kListItemKeys, where);
    engine::MemoryListItem& made = list.AddItem("");
    if (const json* v = Find(item, "text")) made.setText(Text(*v, where + ".text"));
    if (const json* v = Find(item, "bold")) made.setBold(Flag(*v, where + ".bold"));
    if (const json* v = Find(item, "foreColor")) made.setForeColor(Color(*v, where + ".foreColor"));
    // The first column is the item's own text; the sub-items follow.
    const size_t room = columns > 0 ? columns - 1 : 0;
    // With 3 headers an item may hold 2 sub-items. With no headers the room is 0, and any subItems
    // or subItemStyles entry fails.
    if (const json* texts = Find(item, "subItems")) {
      CheckArray(*texts, where + ".subItems", "texts");
      CheckRoom(texts->size(), room, where + ".subItems");
      for (size_t k = 0; k < texts->size(); ++k)
        made.AddSubItem(Text((*texts)[k], Indexed(where + ".subItems", k)));
    }
    if (const json* styles = Find(item, "subItemStyles")) {
      const std::string place = where + ".subItemStyles";
      CheckArray(*styles, place, "sub-item style objects");
      CheckRoom(styles->size(), room, place);
      for (size_t k = 0; k < styles->size(); ++k) {
        const json& style = (*styles)[k];
        const std::string at = Indexed(place, k);
        CheckObject(style, at);
        CheckKeys(style, kSubItemStyleKeys, at);
        // A style past the last text styles an empty sub-item.
        const auto index = static_cast<int32_t>(k) + 1;
        // Style k goes to sub-item k + 1. With subItems ["x"] and two styles, the loop adds one
        // empty sub-item, so the second style has its target at index 2.
        while (made.SubItemCount() < index)
          made.AddSubItem("");
        engine::MemoryListSubItem& subItem = made.SubItemAt(index);
        if (const json* v = Find(style, "bold")) subItem.bold = Flag(*v, at + ".bold");
        if (const json* v = Find(style, "foreColor")) {
          subItem.foreColor = Color(*v, at + ".foreColor");
        }
      }
    }
  }

  // CheckRoom fails when an item's list holds more entries than there are columns after the first.
  void CheckRoom(size_t count, size_t room, const std::string& where) const {
    if (count > room) {
      Fail(where + " has " + std::to_string(count) + " entries for the " + std::to_string(room) +
           " columns after the first");
    }
  }
};

// This uses the same cap and the same InputError as the flexible grid's query, leaving one row for
// the field names.
qt::QueryTable Query(const std::string& databasePath, const std::string& sql) {
  try {
    return qt::RunSqliteQuery(databasePath, sql, kMostGridRows - 1);
  } catch (const host::Error& error) {
    throw InputError("cannot query database " + databasePath + ": " + error.Description());
  }
}

}  // namespace

// The Read forms parse text held in memory and use name in messages, while the Load forms read the
// file at path.
engine::MemoryDataGrid ReadDataGridJson(std::string_view text, const std::string& name) {
  const ItemGridReader reader(name);
  return reader.ReadDataGrid(reader.Parse(text));
}

// visibleRows, when given, overrides the description's visibleRows key.
engine::MemoryDataGrid LoadDataGridJson(const std::string& path,
                                        std::optional<int32_t> visibleRows) {
  const ItemGridReader reader(path);
  return reader.ReadDataGrid(reader.ParseFile(path), visibleRows);
}

std::unique_ptr<engine::MemoryListView> ReadListViewJson(std::string_view text,
                                                         const std::string& name) {
  const ItemGridReader reader(name);
  return reader.ReadListView(reader.Parse(text));
}

std::unique_ptr<engine::MemoryListView> LoadListViewJson(const std::string& path) {
  const ItemGridReader reader(path);
  return reader.ReadListView(reader.ParseFile(path));
}

// Each field name becomes a column with the default width and alignment 0. The rows go to the grid
// as the query returned them, and visibleRows comes from the caller.
engine::MemoryDataGrid LoadDataGridSqlite(const std::string& databasePath, const std::string& sql,
                                          int32_t visibleRows) {
  qt::QueryTable table = Query(databasePath, sql);
  CheckGridCols(static_cast<int64_t>(table.fieldNames.size()), databasePath);
  std::vector<engine::DataGridColumnInfo> columns;
  for (std::string& name : table.fieldNames)
    columns.push_back({std::move(name), kDefaultWidth, 0});
  engine::MemoryDataGrid grid(std::move(columns), std::move(table.rows), visibleRows);
  grid.setFont(kDefaultFont);
  return grid;
}

// A row with no values adds no item. Otherwise its first value is the item's text and the others
// are its sub-items, so ["a", "b", "c"] becomes item a with sub-items b and c.
std::unique_ptr<engine::MemoryListView> LoadListViewSqlite(const std::string& databasePath,
                                                           const std::string& sql) {
  qt::QueryTable table = Query(databasePath, sql);
  CheckGridCols(static_cast<int64_t>(table.fieldNames.size()), databasePath);
  auto list = std::make_unique<engine::MemoryListView>();
  list->setFont(kDefaultFont);
  for (std::string& name : table.fieldNames)
    list->AddColumn(std::move(name), kDefaultWidth, 0);
  for (std::vector<std::string>& row : table.rows) {
    if (row.empty()) continue;
    engine::MemoryListItem& item = list->AddItem(std::move(row[0]));
    for (size_t k = 1; k < row.size(); ++k)
      item.AddSubItem(std::move(row[k]));
  }
  return list;
}

}  // namespace gridkit::apps
