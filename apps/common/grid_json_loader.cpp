// SPDX-License-Identifier: MIT
#include "gridkit/apps/common/grid_json_loader.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <new>
#include <stdexcept>
#include <string_view>

#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/input_limits.h"
#include "gridkit/apps/common/json_checks.h"

namespace gridkit::apps {

namespace {

// These are the only keys a grid description may hold at its top level, as checked by CheckKeys.
// The next list does the same for each cellStyle entry.
constexpr std::array<std::string_view, 11> kGridKeys{
    "rows",     "cols",     "fixedRows", "cells", "colWidth", "colAlignment",
    "mergeRow", "mergeCol", "cellStyle", "font",  "foreColor"};
constexpr std::array<std::string_view, 6> kCellStyleKeys{"row",    "col",       "bold",
                                                         "italic", "foreColor", "backColor"};

// The rows of "cells" as a streamed reading passes them: each text goes to
// put with its row and column, and neither the texts nor the rows stay in
// the document.
struct CellWalk {
  size_t rows = 0;  ///< rows read so far
  size_t cols = 0;  ///< the longest row so far
  // The column of the next text in the current row; it goes back to 0 when a row opens.
  size_t col = 0;

  // Take is called for each event of the streamed reading beneath cells: depth 2 is a row's
  // brackets and depth 3 is a row's values. Its answer goes back to the streamed reading, and it
  // is true only when a row opens.
  template <class Put>
  bool Take(const JsonChecks& checks, int depth, json::parse_event_t event, json& parsed,
            const Put& put) {
    using Event = json::parse_event_t;
    // The places are spelt out only for a message.
    const auto row = [&] { return Indexed("cells", rows); };
    // A row that closes records its width, so cols ends as the longest row. Rows of 2, 3 and 1
    // texts leave rows at 3 and cols at 3.
    if (depth == 2) {
      if (event == Event::array_start) {
        col = 0;
        return true;
      }
      if (event == Event::array_end) {
        ++rows;
        cols = std::max(cols, col);
        return false;
      }
      // Anything else at row depth, such as a text or a number in place of a row, is rejected.
      checks.Fail(row() + " must be an array of texts");
    }
    if (depth == 3) {
      if (event == Event::value && parsed.is_string()) {
        // The text is moved out of the parsed value, so put receives it without a copy.
        put(rows, col++, std::move(parsed.get_ref<std::string&>()));
        return false;
      }
      // A nested array or object is seen here only as its start event, so an empty one of that
      // kind stands in for it and Text's message can name what was found. A number or null is
      // passed as read.
      const json found = event == Event::array_start    ? json::array()
                         : event == Event::object_start ? json::object()
                                                        : parsed;
      checks.Text(found, Indexed(row(), col));
    }
    return false;
  }
};

// Reads one grid description, naming the file and the place of the first
// thing that is wrong.
class GridJsonReader : public JsonChecks {
 public:
  using JsonChecks::JsonChecks;

  // The grid of a document read twice as a stream (parse(take) reads it
  // once): first for everything but the cells' texts and the size of the
  // cells, then for the texts, straight into the grid made to that size.
  template <class Parse>
  engine::MemoryFlexGrid Read(const Parse& parse) const {
    // In the first reading, put throws the texts away, so only the number of rows and the longest
    // row are learnt. Everything outside cells stays in doc.
    CellWalk sizes;
    json doc = parse([&](int depth, json::parse_event_t event, json& parsed) {
      return sizes.Take(*this, depth, event, parsed, [](size_t, size_t, std::string) {});
    });
    CheckObject(doc, "the grid description");
    CheckKeys(doc, kGridKeys, "the grid description");

    // A cells value of any type other than an array is rejected before its size is used.
    const json* cells = Find(doc, "cells");
    if (cells != nullptr && !cells->is_array()) Fail("cells must be an array of rows");
    const size_t cellRows = sizes.rows;
    const size_t cellCols = sizes.cols;

    // Without a rows or cols key, the size of cells is used: cells of 3 rows, the longest holding
    // 2 texts, gives a 3 by 2 grid.
    const int32_t rows = Count(doc, "rows", cellRows);
    const int32_t cols = Count(doc, "cols", cellCols);
    // The limits are checked before the grid is made, so a small file asking for a huge grid fails
    // with a message rather than with an allocation.
    CheckGridRows(rows, Name());
    CheckGridCols(cols, Name());
    CheckGridCells(rows, cols, Name());
    // An explicit size smaller than cells is an error rather than a cut: rows 2 with 3 rows of
    // cells fails.
    if (cellRows > static_cast<size_t>(rows)) {
      Fail("cells has " + std::to_string(cellRows) + " rows, more than rows (" +
           std::to_string(rows) + ")");
    }
    if (cellCols > static_cast<size_t>(cols)) {
      Fail("cells has a row of " + std::to_string(cellCols) + " texts, more than cols (" +
           std::to_string(cols) + ")");
    }
    // fixedRows defaults to 1, or to 0 when rows is 0, and may not exceed rows.
    const int32_t fixedRows = Count(doc, "fixedRows", std::min<size_t>(1, rows));
    if (fixedRows > rows) {
      Fail("fixedRows (" + std::to_string(fixedRows) + ") is more than rows (" +
           std::to_string(rows) + ")");
    }

    engine::MemoryFlexGrid grid = MakeGrid(rows, cols, fixedRows);
    // The second reading runs only when cells had rows. A fresh CellWalk counts the places again,
    // and put stores each text in its cell.
    if (cellRows > 0) {
      CellWalk texts;
      parse([&](int depth, json::parse_event_t event, json& parsed) {
        return texts.Take(*this, depth, event, parsed, [&](size_t r, size_t c, std::string text) {
          // A file that changed between the readings holds other cells.
          if (r >= cellRows || c >= cellCols) Fail("changed while it was read");
          // The checks above keep r below cellRows and c below cellCols, and those are within rows
          // and cols, so the casts and CellAt stay inside the grid.
          grid.CellAt(static_cast<int32_t>(r), static_cast<int32_t>(c)).text = std::move(text);
        });
      });
    }
    // Widths may be any non-negative int32_t, while alignments run from 0 to 9.
    ReadColumnInts(doc, "colWidth", cols, 0, std::numeric_limits<int32_t>::max(),
                   [&](int32_t c, int32_t v) { grid.setColWidth(c, v); });
    ReadColumnInts(doc, "colAlignment", cols, 0, 9,
                   [&](int32_t c, int32_t v) { grid.setColAlignment(c, static_cast<int16_t>(v)); });
    // mergeRow is checked against rows and mergeCol against cols, and the key of that count is
    // named in the message.
    ReadFlags(doc, "mergeRow", rows, "rows", [&](int32_t r, bool v) { grid.setMergeRow(r, v); });
    ReadFlags(doc, "mergeCol", cols, "cols", [&](int32_t c, bool v) { grid.setMergeCol(c, v); });
    // Styles are applied after the texts, so they land on cells that are already filled. The
    // grid's current font is passed as the base that a partial font description fills from.
    if (const json* styles = Find(doc, "cellStyle")) ReadCellStyles(*styles, grid);
    if (const json* font = Find(doc, "font")) grid.setFont(Font(*font, grid.Font()));
    if (const json* color = Find(doc, "foreColor")) grid.setForeColor(Color(*color, "foreColor"));
    return grid;
  }

  // A failed allocation of a grid within the limits is turned into the same kind of message as any
  // other input fault. Fail raises, so nothing is returned after it.
  engine::MemoryFlexGrid MakeGrid(int32_t rows, int32_t cols, int32_t fixedRows) const {
    try {
      return engine::MemoryFlexGrid(rows, cols, fixedRows);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    Fail("a grid of " + std::to_string(rows) + " rows by " + std::to_string(cols) +
         " columns is too large");
  }

  // An array shorter than cols sets only its first columns, and the rest keep the grid's defaults:
  // with cols 2 and colWidth [1200], column 1 stays as made. Each entry must be an integer between
  // low and high.
  template <class Set>
  void ReadColumnInts(const json& doc, std::string_view key, int32_t cols, int32_t low,
                      int32_t high, Set set) const {
    const json* values = Find(doc, key);
    if (values == nullptr) return;
    if (!values->is_array())
      Fail(std::string(key) + " must be an array with one integer per column");
    if (values->size() > static_cast<size_t>(cols)) {
      Fail(std::string(key) + " has " + std::to_string(values->size()) + " entries for " +
           std::to_string(cols) + " columns");
    }
    for (size_t c = 0; c < values->size(); ++c) {
      set(static_cast<int32_t>(c), Integer((*values)[c], Indexed(std::string(key), c), low, high));
    }
  }

  // This has the same shape as ReadColumnInts, but for flags, one per row or column. countKey
  // names the limit in the message.
  template <class Set>
  void ReadFlags(const json& doc, std::string_view key, int32_t count, std::string_view countKey,
                 Set set) const {
    const json* values = Find(doc, key);
    if (values == nullptr) return;
    if (!values->is_array()) Fail(std::string(key) + " must be an array of true and false");
    if (values->size() > static_cast<size_t>(count)) {
      Fail(std::string(key) + " has " + std::to_string(values->size()) + " entries, more than " +
           std::string(countKey) + " (" + std::to_string(count) + ")");
    }
    for (size_t i = 0; i < values->size(); ++i) {
      set(static_cast<int32_t>(i), Flag((*values)[i], Indexed(std::string(key), i)));
    }
  }

  // Each entry needs a row and a col inside the grid. Bold, italic and colours that an entry
  // leaves out keep the cell's values, and a later entry for the same cell overwrites the fields
  // it names.
  void ReadCellStyles(const json& styles, engine::MemoryFlexGrid& grid) const {
    if (!styles.is_array()) Fail("cellStyle must be an array of cell styles");
    for (size_t i = 0; i < styles.size(); ++i) {
      const json& style = styles[i];
      const std::string where = Indexed("cellStyle", i);
      if (!style.is_object()) Fail(where + " must be an object");
      CheckKeys(style, kCellStyleKeys, where);
      const json* row = Find(style, "row");
      const json* col = Find(style, "col");
      if (row == nullptr || col == nullptr) Fail(where + " needs both row and col");
      const int32_t r = NonNegative(*row, where + ".row");
      const int32_t c = NonNegative(*col, where + ".col");
      // In a 3 x 2 grid, row 3 or col 2 is already outside.
      if (r >= grid.Rows() || c >= grid.Cols()) {
        Fail(where + " styles cell (" + std::to_string(r) + ", " + std::to_string(c) +
             "), outside the " + std::to_string(grid.Rows()) + " x " + std::to_string(grid.Cols()) +
             " grid");
      }
      engine::FlexCell& cell = grid.CellAt(r, c);
      if (const json* v = Find(style, "bold")) cell.bold = Flag(*v, where + ".bold");
      if (const json* v = Find(style, "italic")) cell.italic = Flag(*v, where + ".italic");
      if (const json* v = Find(style, "foreColor"))
        cell.foreColor = Color(*v, where + ".foreColor");
      if (const json* v = Find(style, "backColor"))
        cell.backColor = Color(*v, where + ".backColor");
    }
  }
};

}  // namespace

// Each time Read parses, the lambda calls ParseFileStreamed on the path, so both readings start
// from the file itself.
engine::MemoryFlexGrid LoadGridJson(const std::string& path) {
  const GridJsonReader reader(path);
  return reader.Read(
      [&](const JsonChecks::Take& take) { return reader.ParseFileStreamed(path, "cells", take); });
}

// These are the same two readings over the one text held in memory; name appears only in messages.
engine::MemoryFlexGrid ReadGridJson(std::string_view text, const std::string& name) {
  const GridJsonReader reader(name);
  return reader.Read(
      [&](const JsonChecks::Take& take) { return reader.ParseStreamed(text, "cells", take); });
}

}  // namespace gridkit::apps
