// SPDX-License-Identifier: MIT
#include "gridkit/engine/spreadsheet/csv_reading.h"

#include "gridkit/host/text/csv_records.h"

namespace gridkit::engine {

// Rows and columns count from 1; empty fields are skipped and leave their cells empty, and every
// other field goes to SetFormulaR1C1 as typed input.
void ReadCsvInto(std::istream& input, InProcessWorksheet& sheet) {
  CsvRecords records(input);
  int32_t row = 0;
  while (auto record = records.Next()) {
    ++row;
    int32_t col = 0;
    for (const std::string& field : *record) {
      ++col;
      if (!field.empty()) sheet.SetFormulaR1C1(CellArea::Cell(row, col), field);
    }
  }
}

}  // namespace gridkit::engine
