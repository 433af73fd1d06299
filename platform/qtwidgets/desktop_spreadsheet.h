// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gridkit/engine/spreadsheet/in_process_spreadsheets.h"
#include "gridkit/platform_qtwidgets_export.h"

namespace gridkit::qtwidgets {

/// The spreadsheet application on a desktop. Components drive the in-memory
/// application; when one is made visible, its newest workbook is saved as a
/// new file (never over an existing one) in a folder the host chooses and
/// handed to the desktop's default application for .xlsx files, where the
/// user sees it and saves it where they like.
class GRIDKIT_PLATFORM_QTWIDGETS_EXPORT DesktopSpreadsheet {
 public:
  /// Hands a saved workbook to the user.
  using Opener = std::function<void(const std::string& path)>;

  /// folder: where the workbooks go; empty: the temporary folder.
  explicit DesktopSpreadsheet(std::string folder = {});

  /// The factory to hand to a component.
  host::SpreadsheetFactory Factory() { return factory_.Factory(); }
  /// The in-process spreadsheets behind the factory.
  engine::InProcessSpreadsheets& Spreadsheets() { return factory_; }

  /// What hands a saved file to the user; by default QDesktopServices.
  void setOpener(Opener opener) { opener_ = std::move(opener); }
  /// The files saved and opened so far, in order.
  const std::vector<std::string>& Opened() const { return opened_; }

 private:
  static engine::InProcessOptions Options();
  void Show(engine::InProcessApplication& application);

  std::string folder_;
  Opener opener_;
  std::vector<std::string> opened_;
  engine::InProcessSpreadsheets factory_;
};

}  // namespace gridkit::qtwidgets
