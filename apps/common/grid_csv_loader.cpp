// SPDX-License-Identifier: MIT
#include "gridkit/apps/common/grid_csv_loader.h"

#include <algorithm>
#include <istream>
#include <streambuf>

#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/input_file.h"
#include "gridkit/apps/common/input_limits.h"
#include "gridkit/apps/common/text_decoding.h"
#include "gridkit/host/text/csv_records.h"

namespace gridkit::apps {

namespace {

// Reads text held elsewhere as a stream, without a copy of it.
class HeldText : public std::streambuf {
 public:
  explicit HeldText(std::string& text) {
    setg(text.data(), text.data(), text.data() + text.size());
  }

 protected:
  // Only the rewind to the start is asked for.
  pos_type seekpos(pos_type pos, std::ios_base::openmode) override {
    if (pos < 0 || pos > egptr() - eback()) return pos_type(off_type(-1));
    setg(eback(), eback() + static_cast<off_type>(pos), egptr());
    return pos;
  }
};

// The file is read twice: once for the grid's size, once into the grid made
// to that size. Holding the records between would cost several times the
// file; reading it again costs a fraction of the export.
engine::MemoryFlexGrid ReadTwice(std::istream& input, const std::string& path) {
  int64_t rows = 0;
  size_t cols = 0;
  {
    host::CsvRecords reader(input);
    while (auto record = reader.Next()) {
      CheckGridRows(++rows, path);
      CheckGridCols(static_cast<int64_t>(record->size()), path);
      cols = std::max(cols, record->size());
    }
    if (input.bad()) throw InputError("cannot read " + path + ": read error");
    if (reader.EndedInQuotes()) {
      throw InputError(path + ": a quoted field is not closed before the end of the file");
    }
  }
  CheckGridCells(rows, static_cast<int64_t>(cols), path);
  engine::MemoryFlexGrid grid(static_cast<int32_t>(rows), static_cast<int32_t>(cols),
                              rows > 0 ? 1 : 0);
  input.clear();
  input.seekg(0);
  host::CsvRecords reader(input);
  for (int32_t r = 0; r < rows; ++r) {
    auto record = reader.Next();
    if (!record || record->size() > cols) {
      throw InputError("cannot read " + path + ": it changed while it was read");
    }
    for (size_t c = 0; c < record->size(); ++c)
      grid.CellAt(r, static_cast<int32_t>(c)).text = std::move((*record)[c]);
  }
  return grid;
}

}  // namespace

engine::MemoryFlexGrid LoadGridCsv(const std::string& path, const std::string& encoding) {
  std::ifstream file = OpenInputFile(path);
  if (encoding.empty()) return ReadTwice(file, path);
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  CheckReadCompleted(file, path);
  file.close();
  std::string text = DecodeToUtf8(bytes, encoding);
  std::string().swap(bytes);
  HeldText held(text);
  std::istream input(&held);
  return ReadTwice(input, path);
}

}  // namespace gridkit::apps
