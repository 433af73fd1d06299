// SPDX-License-Identifier: MIT
#include "gridkit/apps/common/grid_csv_loader.h"

#include <iterator>
#include <sstream>

#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/grid_from_table.h"
#include "gridkit/apps/common/input_file.h"
#include "gridkit/apps/common/input_limits.h"
#include "gridkit/apps/common/text_decoding.h"
#include "gridkit/host/text/csv_records.h"

namespace gridkit::apps {

engine::MemoryFlexGrid LoadGridCsv(const std::string& path, const std::string& encoding) {
  std::ifstream file = OpenInputFile(path);
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  CheckReadCompleted(file, path);
  if (!encoding.empty()) bytes = DecodeToUtf8(bytes, encoding);
  std::istringstream input(std::move(bytes));
  std::vector<std::vector<std::string>> records;
  host::CsvRecords reader(input);
  while (auto record = reader.Next()) {
    CheckGridRows(static_cast<int64_t>(records.size()) + 1, path);
    CheckGridCols(static_cast<int64_t>(record->size()), path);
    records.push_back(std::move(*record));
  }
  if (reader.EndedInQuotes()) {
    throw InputError(path + ": a quoted field is not closed before the end of the file");
  }
  return GridFromTable(std::move(records), path);
}

}  // namespace gridkit::apps
