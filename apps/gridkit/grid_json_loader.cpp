/*
 * Turns a JSON grid description into a FlexGridModel, checking every value and failing with an
 * InputError that names the file and the place of the first bad value, such as cells[2][0].
 * ReadGridJson rejects text nested too deeply, parses it and hands the document to a
 * GridJsonReader; LoadGridJson only reads the file first. Read works in a fixed order: keys, the
 * shape of cells, counts and limits, grid creation, then texts, column settings, merge flags, cell
 * styles, font and fore colour. Every helper reports through Fail, which throws, so the first
 * error ends the read.
 */
#include "grid_json_loader.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <new>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli_errors.h"
#include "gridkit/host/text/json_nesting.h"
#include "input_file.h"
#include "input_limits.h"

namespace gridkit::cli {

namespace {

using nlohmann::json;

// The only keys allowed at each level; CheckKeys fails on any other, so each list must grow with
// every new key the reader handles.
constexpr std::array<std::string_view, 11> kGridKeys{
    "rows",     "cols",     "fixedRows", "cells", "colWidth", "colAlignment",
    "mergeRow", "mergeCol", "cellStyle", "font",  "foreColor"};
constexpr std::array<std::string_view, 6> kCellStyleKeys{"row",    "col",       "bold",
                                                         "italic", "foreColor", "backColor"};
constexpr std::array<std::string_view, 2> kFontKeys{"name", "size"};

// Builds the places named in messages: Indexed("cells", 2) gives cells[2], and
// Indexed(Indexed("cells", 2), 0) gives cells[2][0].
std::string Indexed(const std::string& where, size_t index) {
  return where + "[" + std::to_string(index) + "]";
}

// What a message says was found: numbers, true, false and null as they are,
// texts, arrays and objects by their kind only (a value may be megabytes).
std::string Found(const json& value) {
  switch (value.type()) {
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      return "an array";
    case json::value_t::string:
      return "a text";
    default:
      return value.dump();
  }
}

// Reads one grid description, naming the file and the place of the first
// thing that is wrong.
class GridJsonReader {
 public:
  explicit GridJsonReader(std::string path) : path_(std::move(path)) {}

  host::FlexGridModel Read(const json& doc) const {
    if (!doc.is_object()) Fail("the grid description must be a JSON object");
    CheckKeys(doc, kGridKeys, "the grid description");

    // cells is measured before rows and cols so its shape can be their default: rows of 2, 4 and 1
    // texts give cellRows 3 and cellCols 4.
    const json* cells = Find(doc, "cells");
    if (cells != nullptr && !cells->is_array()) Fail("cells must be an array of rows");
    size_t cellRows = 0;
    size_t cellCols = 0;
    if (cells != nullptr) {
      cellRows = cells->size();
      for (size_t r = 0; r < cells->size(); ++r) {
        const json& row = (*cells)[r];
        if (!row.is_array()) Fail(Indexed("cells", r) + " must be an array of texts");
        cellCols = std::max(cellCols, row.size());
      }
    }

    // An explicit rows or cols wins over the shape of cells but must still hold it; rows 2 with
    // three rows of cells fails below.
    const int32_t rows = Count(doc, "rows", cellRows);
    const int32_t cols = Count(doc, "cols", cellCols);
    CheckGridRows(rows, path_);
    CheckGridCols(cols, path_);
    // Limits are checked before MakeGrid so an oversized count fails with a message instead of a
    // huge allocation.
    CheckGridCells(rows, cols, path_);
    if (cellRows > static_cast<size_t>(rows)) {
      Fail("cells has " + std::to_string(cellRows) + " rows, more than rows (" +
           std::to_string(rows) + ")");
    }
    if (cellCols > static_cast<size_t>(cols)) {
      Fail("cells has a row of " + std::to_string(cellCols) + " texts, more than cols (" +
           std::to_string(cols) + ")");
    }
    // The default is one fixed row, or none for a grid of zero rows; fixedRows equal to rows
    // passes the check below.
    const int32_t fixedRows = Count(doc, "fixedRows", std::min<size_t>(1, rows));
    if (fixedRows > rows) {
      Fail("fixedRows (" + std::to_string(fixedRows) + ") is more than rows (" +
           std::to_string(rows) + ")");
    }

    host::FlexGridModel grid = MakeGrid(rows, cols, fixedRows);
    if (cells != nullptr) ReadCells(*cells, grid);
    // These arrays may be shorter than the grid; columns past their end keep the values MakeGrid
    // gave them.
    ReadColumnInts(doc, "colWidth", cols, 0, std::numeric_limits<int32_t>::max(),
                   [&](int32_t c, int32_t v) { grid.setColWidth(c, v); });
    // Values outside 0 to 9 fail in Integer, so the cast to int16_t keeps every accepted value.
    ReadColumnInts(doc, "colAlignment", cols, 0, 9,
                   [&](int32_t c, int32_t v) { grid.setColAlignment(c, static_cast<int16_t>(v)); });
    ReadFlags(doc, "mergeRow", rows, "rows", [&](int32_t r, bool v) { grid.setMergeRow(r, v); });
    ReadFlags(doc, "mergeCol", cols, "cols", [&](int32_t c, bool v) { grid.setMergeCol(c, v); });
    if (const json* styles = Find(doc, "cellStyle")) ReadCellStyles(*styles, grid);
    if (const json* font = Find(doc, "font")) ReadFont(*font, grid);
    if (const json* color = Find(doc, "foreColor")) grid.setForeColor(Color(*color, "foreColor"));
    return grid;
  }

  // Public so ReadGridJson can report nesting and parse failures with the same "path: " prefix.
  [[noreturn]] void Fail(const std::string& message) const {
    throw InputError(path_ + ": " + message);
  }

 private:
  // The returned pointer points into object and lives as long as it; an absent key gives nullptr,
  // while a key set to null is found and then fails its type check.
  static const json* Find(const json& object, std::string_view key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
  }

  // A misspelt key would otherwise be ignored without a word.
  template <size_t N>
  void CheckKeys(const json& object, const std::array<std::string_view, N>& known,
                 const std::string& where) const {
    for (const auto& item : object.items()) {
      if (std::find(known.begin(), known.end(), item.key()) == known.end()) {
        Fail("unknown key \"" + item.key() + "\" in " + where);
      }
    }
  }

  // Unsigned values are compared as uint64_t, so a number such as 2^63 is not wrapped to a
  // negative by get<int64_t>; signed ones are compared as int64_t. With low 0 and high 9, a 12
  // fails with "must be an integer from 0 to 9, not 12".
  int32_t Integer(const json& value, const std::string& where, int64_t low, int64_t high) const {
    const std::string range =
        "an integer from " + std::to_string(low) + " to " + std::to_string(high);
    if (!value.is_number_integer()) Fail(where + " must be " + range);
    if (value.is_number_unsigned() ? value.get<uint64_t>() > static_cast<uint64_t>(high)
                                   : value.get<int64_t>() < low || value.get<int64_t>() > high) {
      Fail(where + " must be " + range + ", not " + Found(value));
    }
    return static_cast<int32_t>(value.get<int64_t>());
  }

  // A missing key yields fallback unchanged; Read checks the result against the grid limits
  // afterwards.
  int32_t Count(const json& doc, std::string_view key, size_t fallback) const {
    const json* value = Find(doc, key);
    if (value == nullptr) return static_cast<int32_t>(fallback);
    return NonNegative(*value, std::string(key));
  }

  int32_t NonNegative(const json& value, const std::string& where) const {
    // Floats such as 2.0, texts and negative numbers fail, and an unsigned value above 2147483647
    // fails; the message quotes the number found.
    const bool fits = value.is_number_unsigned()
                          ? value.get<uint64_t>() <= std::numeric_limits<int32_t>::max()
                          : value.is_number_integer() && value.get<int64_t>() >= 0;
    if (!fits) Fail(where + " must be a non-negative integer, not " + Found(value));
    return static_cast<int32_t>(value.get<int64_t>());
  }

  uint32_t Color(const json& value, const std::string& where) const {
    // Only unsigned integers up to 0xFFFFFFFF pass, so negatives and floats fail; the value is
    // kept exactly as given.
    if (!value.is_number_unsigned() || value.get<uint64_t>() > 0xFFFFFFFFu) {
      Fail(where + " must be a colour, an integer from 0 to 4294967295 (0xBBGGRR), not " +
           Found(value));
    }
    return static_cast<uint32_t>(value.get<uint64_t>());
  }

  bool Flag(const json& value, const std::string& where) const {
    if (!value.is_boolean()) Fail(where + " must be true or false, not " + Found(value));
    return value.get<bool>();
  }

  // An allocation or length failure in the constructor becomes an InputError naming the size; Fail
  // never returns, so nothing follows the catches.
  host::FlexGridModel MakeGrid(int32_t rows, int32_t cols, int32_t fixedRows) const {
    try {
      return host::FlexGridModel(rows, cols, fixedRows);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    Fail("a grid of " + std::to_string(rows) + " rows by " + std::to_string(cols) +
         " columns is too large");
  }

  // Read has already checked that every row is an array no longer than cols and that there are no
  // more rows than rows, so each CellAt lies inside the grid; only the type of each text is
  // checked here.
  void ReadCells(const json& cells, host::FlexGridModel& grid) const {
    for (size_t r = 0; r < cells.size(); ++r) {
      const json& row = cells[r];
      for (size_t c = 0; c < row.size(); ++c) {
        const json& text = row[c];
        if (!text.is_string()) {
          Fail(Indexed(Indexed("cells", r), c) + " must be a text in quotes, not " + Found(text));
        }
        grid.CellAt(static_cast<int32_t>(r), static_cast<int32_t>(c)).text =
            text.get<std::string>();
      }
    }
  }

  // Serves colWidth and colAlignment; set receives the column index and the checked value, so each
  // caller supplies its own setter.
  template <class Set>
  void ReadColumnInts(const json& doc, std::string_view key, int32_t cols, int32_t low,
                      int32_t high, Set set) const {
    const json* values = Find(doc, key);
    if (values == nullptr) return;
    if (!values->is_array())
      Fail(std::string(key) + " must be an array with one integer per column");
    // More entries than columns fail; fewer are allowed.
    if (values->size() > static_cast<size_t>(cols)) {
      Fail(std::string(key) + " has " + std::to_string(values->size()) + " entries for " +
           std::to_string(cols) + " columns");
    }
    for (size_t c = 0; c < values->size(); ++c) {
      set(static_cast<int32_t>(c), Integer((*values)[c], Indexed(std::string(key), c), low, high));
    }
  }

  // Works like ReadColumnInts for arrays of true and false; countKey names the limit in the
  // message, as in "mergeRow has 5 entries, more than rows (3)".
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

  // Each entry styles one cell, and row and col are both required and must lie inside the grid; a
  // later entry for the same cell overwrites only the fields it gives, and fields left out keep
  // the cell's current values.
  void ReadCellStyles(const json& styles, host::FlexGridModel& grid) const {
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
      if (r >= grid.Rows() || c >= grid.Cols()) {
        Fail(where + " styles cell (" + std::to_string(r) + ", " + std::to_string(c) +
             "), outside the " + std::to_string(grid.Rows()) + " x " + std::to_string(grid.Cols()) +
             " grid");
      }
      host::FlexCell& cell = grid.CellAt(r, c);
      if (const json* v = Find(style, "bold")) cell.bold = Flag(*v, where + ".bold");
      if (const json* v = Find(style, "italic")) cell.italic = Flag(*v, where + ".italic");
      if (const json* v = Find(style, "foreColor"))
        cell.foreColor = Color(*v, where + ".foreColor");
      if (const json* v = Find(style, "backColor"))
        cell.backColor = Color(*v, where + ".backColor");
    }
  }

  void ReadFont(const json& font, host::FlexGridModel& grid) const {
    if (!font.is_object()) Fail("font must be an object with name and size");
    CheckKeys(font, kFontKeys, "font");
    // Starts from the grid's current font, so an object giving only size keeps the current name.
    host::StdFont result = grid.Font();
    if (const json* name = Find(font, "name")) {
      if (!name->is_string() || name->get<std::string>().empty()) {
        Fail("font.name must be a font name in quotes, not " + Found(*name));
      }
      result.Name = name->get<std::string>();
    }
    if (const json* size = Find(font, "size")) {
      // Written as !(size > 0) so both zero and negatives fail; 0.5 and 409 pass, 409.5 fails.
      if (!size->is_number() || !(size->get<double>() > 0) || size->get<double>() > 409) {
        Fail("font.size must be a number of points above 0 and up to 409, not " + Found(*size));
      }
      result.Size = size->get<double>();
    }
    grid.setFont(result);
  }

  std::string path_;
};

// The parser's own message, without its "[json.exception...] " prefix.
std::string ParseMessage(const json::parse_error& error) {
  // A message such as "[json.exception.parse_error.101] parse error ..." loses everything up to
  // and including "] "; one that does not start with "[" is kept whole.
  std::string_view message = error.what();
  if (const size_t end = message.find("] "); message.starts_with("[") && end != message.npos) {
    message.remove_prefix(end + 2);
  }
  return std::string(message);
}

}  // namespace

host::FlexGridModel LoadGridJson(const std::string& path) {
  std::ifstream input = OpenInputFile(path);
  // Reads the whole file into memory; CheckReadCompleted then reports a hard read error that the
  // shortened text would otherwise hide.
  const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
  CheckReadCompleted(input, path);
  return ReadGridJson(text, path);
}

host::FlexGridModel ReadGridJson(std::string_view text, const std::string& name) {
  const GridJsonReader reader(name);
  // Depth is measured on the raw text before parsing, so a deeply nested document never reaches
  // the recursive parser.
  if (host::JsonNestingDepth(text) > host::kMostJsonNesting) {
    reader.Fail("arrays and objects nest deeper than " + std::to_string(host::kMostJsonNesting) +
                " levels");
  }
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& error) {
    reader.Fail("not valid JSON: " + ParseMessage(error));
  } catch (const json::out_of_range&) {
    reader.Fail("holds a number beyond the range of a double");
  }
  return reader.Read(doc);
}

}  // namespace gridkit::cli
