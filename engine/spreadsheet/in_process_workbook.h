// SPDX-License-Identifier: MIT
#pragma once
// A workbook of the in-process spreadsheet: named sheets, one of them selected.

#include <memory>
#include <string>
#include <vector>

#include "gridkit/engine/seams.h"
#include "gridkit/engine/spreadsheet/in_process_worksheet.h"
#include "gridkit/engine_export.h"
#include "gridkit/host/spreadsheet/spreadsheet_application.h"

namespace gridkit::engine {

class GRIDKIT_ENGINE_EXPORT InProcessWorkbook : public Workbook, private Sheets {
 public:
  InProcessWorkbook(std::string name, SheetContext context);

  std::string Name() const override { return name_; }
  host::Sheets& Sheets() override { return *this; }

  InProcessWorksheet& AddSheet(std::string name);
  InProcessWorksheet& Sheet(int32_t index);  // 1-based
  const InProcessWorksheet& Sheet(int32_t index) const;
  int32_t SheetCount() const { return static_cast<int32_t>(sheets_.size()); }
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
