// SPDX-License-Identifier: MIT
#pragma once
// The in-process spreadsheet application: workbooks Book1, Book2 ... each
// with one sheet "Sheet1", a window per workbook (the newest first), and a
// handler that the host chooses for the moment the application is shown.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gridkit/engine/seams.h"
#include "gridkit/engine/spreadsheet/cell_style.h"
#include "gridkit/engine/spreadsheet/in_process_workbook.h"
#include "gridkit/engine/spreadsheet/operation_log.h"
#include "gridkit/engine/spreadsheet/text_measure.h"
#include "gridkit/engine_export.h"
#include "gridkit/host/regional/regional_settings.h"
#include "gridkit/host/spreadsheet/spreadsheet_application.h"

namespace gridkit::engine {

class InProcessApplication;

/// Called when the application becomes visible: it hands the workbooks to the
/// user (saves them, opens a viewer). An error it raises reaches the caller of
/// setVisible.
using ShowHandler = std::function<void(InProcessApplication&)>;

/// How an in-process spreadsheet reads typed input, logs and measures.
struct GRIDKIT_ENGINE_EXPORT InProcessOptions {
  /// The regional settings typed input is read under.
  RegionalSettings regional = RegionalSettings::Default();
  /// Whether every operation is logged (for tests).
  bool logOperations = false;
  /// Fits columns to their texts; empty estimates from the character count.
  TextMeasure measure;
  /// How many rows each sheet keeps in memory before the older ones go to a
  /// spill file.
  SpillOptions spill = {};

  /// Options that keep the log of operations (for tests and --log readers).
  static InProcessOptions Logging(RegionalSettings regional = RegionalSettings::Default()) {
    InProcessOptions options;
    options.regional = std::move(regional);
    options.logOperations = true;
    return options;
  }
};

/// The in-process spreadsheet application: workbooks of typed cells and styles in memory, handed to
/// the user (saved, opened) when made visible.
class GRIDKIT_ENGINE_EXPORT InProcessApplication : public host::SpreadsheetApplication {
 public:
  /// An application with these options whose showing runs onShow.
  InProcessApplication(InProcessOptions options, ShowHandler onShow);

  host::Workbooks& Workbooks() override { return workbooks_; }
  host::Windows& Windows() override { return windows_; }
  bool Visible() const override { return visible_; }
  void setVisible(bool visible) override;

  /// The number of workbooks added.
  int32_t BookCount() const { return static_cast<int32_t>(books_.size()); }
  InProcessWorkbook& Book(int32_t index);  ///< 1-based, in the order added
  /// A workbook, 1-based, in the order added.
  const InProcessWorkbook& Book(int32_t index) const;
  /// Every operation logged, in order.
  const std::vector<std::string>& Log() const { return log_.Lines(); }
  /// The regional settings typed input is read under.
  const RegionalSettings& Regional() const { return options_.regional; }

 private:
  class WorkbooksModel : public host::Workbooks {
   public:
    explicit WorkbooksModel(InProcessApplication& app) : app_(app) {}
    int32_t Count() const override { return app_.BookCount(); }
    Workbook& Add() override { return app_.AddBook(); }
    Workbook& Open(std::string_view path) override { return app_.OpenBook(path); }
    Workbook& Item(int32_t index) override { return app_.Book(index); }
    Workbook& Item(std::string_view name) override;

   private:
    InProcessApplication& app_;
  };

  class DialogEngine : public host::Window {
   public:
    explicit DialogEngine(std::string caption) : caption_(std::move(caption)) {}
    std::string Caption() const override { return caption_; }

   private:
    std::string caption_;
  };

  class WindowsModel : public host::Windows {
   public:
    int32_t Count() const override { return static_cast<int32_t>(windows_.size()); }
    Window& Item(int32_t index) override;
    void Activate(std::string caption);

   private:
    std::vector<std::unique_ptr<DialogEngine>> windows_;  ///< front is the active window
  };

  InProcessWorkbook& AddBook();
  /// What the application's sheets share.
  SheetContext ContextOfSheets();
  InProcessWorkbook& OpenBook(std::string_view path);

  InProcessOptions options_;
  ShowHandler onShow_;
  StyleTable styles_;
  OperationLog log_;
  WorkbooksModel workbooks_{*this};
  WindowsModel windows_;
  std::vector<std::unique_ptr<InProcessWorkbook>> books_;
  bool visible_ = false;
};

}  // namespace gridkit::engine
