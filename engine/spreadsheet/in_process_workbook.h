// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gridkit/engine/seams.h"
#include "gridkit/engine/spreadsheet/in_process_worksheet.h"
#include "gridkit/engine_export.h"
#include "gridkit/host/spreadsheet/spreadsheet_application.h"

namespace gridkit::engine {

/// A workbook of the in-process spreadsheet: named sheets, one of them selected.
class GRIDKIT_ENGINE_EXPORT InProcessWorkbook : public host::Workbook, private host::Sheets {
 public:
  /// A workbook of this name whose sheets share context.
  InProcessWorkbook(std::string name, SheetContext context);

  std::string Name() const override { return name_; }
  host::Sheets& Sheets() override { return *this; }

  /// Adds a sheet of this name.
  InProcessWorksheet& AddSheet(std::string name);
  InProcessWorksheet& Sheet(int32_t index);  ///< 1-based
  /// A sheet, 1-based.
  const InProcessWorksheet& Sheet(int32_t index) const;
  /// The number of sheets.
  int32_t SheetCount() const { return static_cast<int32_t>(sheets_.size()); }
  /// The sheet last selected, 1-based.
  int32_t SelectedSheet() const { return selected_; }

 private:
  int32_t Count() const override { return SheetCount(); }
  Worksheet& Item(int32_t index) override;
  Worksheet& Item(std::string_view name) override;

  std::string name_;
  SheetContext context_;
  std::vector<std::unique_ptr<InProcessWorksheet>> sheets_;
  int32_t selected_ = 1;
};

}  // namespace gridkit::engine
