// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "gridkit/host/message/message_box.h"
#include "gridkit/host/regional/clock.h"
#include "gridkit/host/regional/regional_settings.h"
#include "gridkit/host/screen/screen.h"
#include "gridkit/host/spreadsheet/spreadsheet_application.h"
#include "gridkit/host/window/window_toolkit.h"
#include "gridkit/hosting_export.h"
#include "gridkit/platform/qt/qt_printers.h"

namespace gridkit::hosting {

/// What the objects a class factory makes work with: where a workbook goes,
/// who answers a message box, which printers there are. A host sets its own
/// before it creates objects; an object keeps the services it was made with.
struct GRIDKIT_HOSTING_EXPORT HostServices {
  /// Starts the spreadsheet applications the exports drive.
  host::SpreadsheetFactory spreadsheet;
  /// Shows the components' message boxes.
  host::MessageBox* messages = nullptr;
  /// The mouse pointer.
  host::Screen* screen = nullptr;
  /// The printers the reports choose from.
  qt::QtPrinters* printers = nullptr;
  /// The clock of the reports' date line.
  const host::Clock* clock = nullptr;
  /// The window toolkit the lookup's dialog is made in.
  host::WindowToolkit* toolkit = nullptr;
  /// The regional settings dates are read and shown in.
  host::RegionalSettings regional = host::RegionalSettings::Default();
  /// Where the CSV posting writes its file; empty: the component's own folder.
  std::string csvFolder;
  /// Owns what the pointers above point at.
  std::shared_ptr<void> owner;
};

/// The desktop's services: message boxes, the machine's printers, the user's
/// regional settings, and workbooks opened in the desktop's spreadsheet
/// application. Needs a QApplication.
GRIDKIT_HOSTING_EXPORT std::shared_ptr<HostServices> DesktopServices();

/// The services that objects created from now on get; the desktop's until a
/// host says otherwise.
GRIDKIT_HOSTING_EXPORT void UseHostServices(std::shared_ptr<HostServices> services);
GRIDKIT_HOSTING_EXPORT std::shared_ptr<HostServices> CurrentHostServices();

}  // namespace gridkit::hosting
