/*
 * Reads a CSV file record by record into a table of texts, then builds the grid with
 * GridFromTable. The row count (records.size() + 1, counting the record about to be kept) and the
 * record's width are checked before each record is stored. A file that ends inside an open quote
 * is rejected after a completed read.
 */
#include "grid_csv_loader.h"

#include "cli_errors.h"
#include "grid_from_table.h"
#include "gridkit/host/text/csv_records.h"
#include "input_file.h"
#include "input_limits.h"

namespace gridkit::cli {

host::FlexGridModel LoadGridCsv(const std::string& path) {
  std::ifstream input = OpenInputFile(path);
  std::vector<std::vector<std::string>> records;
  host::CsvRecords reader(input);
  while (auto record = reader.Next()) {
    CheckGridRows(static_cast<int64_t>(records.size()) + 1, path);
    CheckGridCols(static_cast<int64_t>(record->size()), path);
    records.push_back(std::move(*record));
  }
  CheckReadCompleted(input, path);
  if (reader.EndedInQuotes()) {
    throw InputError(path + ": a quoted field is not closed before the end of the file");
  }
  return GridFromTable(std::move(records));
}

}  // namespace gridkit::cli
