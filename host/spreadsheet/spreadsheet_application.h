// SPDX-License-Identifier: MIT
#pragma once
// The spreadsheet application as the exports drive it: workbooks, their
// sheets, the windows and visibility. Collections are 1-based; an index or
// name that is not there raises "Subscript out of range".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "gridkit/host/spreadsheet/worksheet.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

/// The sheets of a workbook.
class GRIDKIT_HOST_EXPORT Sheets {
 public:
  virtual ~Sheets() = default;
  /// The number of sheets.
  virtual int32_t Count() const = 0;
  /// A sheet by its 1-based number.
  virtual Worksheet& Item(int32_t index) = 0;
  /// A sheet by its name.
  virtual Worksheet& Item(std::string_view name) = 0;
};

/// A workbook of the application.
class GRIDKIT_HOST_EXPORT Workbook {
 public:
  virtual ~Workbook() = default;
  /// The workbook's name ("Book1").
  virtual std::string Name() const = 0;
  /// Its sheets.
  virtual host::Sheets& Sheets() = 0;
};

/// The application's open workbooks.
class GRIDKIT_HOST_EXPORT Workbooks {
 public:
  virtual ~Workbooks() = default;
  /// The number of open workbooks.
  virtual int32_t Count() const = 0;
  /// A new workbook from the default template.
  virtual Workbook& Add() = 0;
  /// Opens a file (a comma-separated file among others) as a workbook.
  virtual Workbook& Open(std::string_view path) = 0;
  /// A workbook by its 1-based number.
  virtual Workbook& Item(int32_t index) = 0;
  /// A workbook by its name.
  virtual Workbook& Item(std::string_view name) = 0;
};

/// A window of the application.
class GRIDKIT_HOST_EXPORT Window {
 public:
  virtual ~Window() = default;
  /// The window's caption.
  virtual std::string Caption() const = 0;
};

/// The application's windows.
class GRIDKIT_HOST_EXPORT Windows {
 public:
  virtual ~Windows() = default;
  /// The number of windows.
  virtual int32_t Count() const = 0;
  /// A window by its 1-based number.
  virtual Window& Item(int32_t index) = 0;
};

/// The spreadsheet application the exports drive: a new instance per export, with its workbooks and
/// windows.
class GRIDKIT_HOST_EXPORT SpreadsheetApplication {
 public:
  virtual ~SpreadsheetApplication() = default;
  /// The open workbooks.
  virtual host::Workbooks& Workbooks() = 0;
  /// The windows.
  virtual host::Windows& Windows() = 0;
  /// Whether the application is shown to the user.
  virtual bool Visible() const = 0;
  /// Showing the application hands its workbooks to the user.
  virtual void setVisible(bool visible) = 0;
};

/// Starts a new, separate and invisible instance of the application; raises
/// when none can be started. The host may keep the instance after the
/// component has dropped its reference.
using SpreadsheetFactory = std::function<std::shared_ptr<SpreadsheetApplication>()>;

}  // namespace gridkit::host
