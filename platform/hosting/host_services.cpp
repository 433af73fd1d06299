// SPDX-License-Identifier: MIT
#include "gridkit/hosting/host_services.h"

#include "gridkit/platform/qt/regional_settings_qt.h"
#include "gridkit/platform/qt/system_clock.h"
#include "gridkit/platform/qtwidgets/desktop_spreadsheet.h"
#include "gridkit/platform/qtwidgets/qt_message_box.h"
#include "gridkit/platform/qtwidgets/qt_screen.h"
#include "gridkit/platform/qtwidgets/qt_window_toolkit.h"

namespace gridkit::hosting {

namespace {

// The concrete desktop services under one shared owner. toolkit comes after messages because it is
// built with a reference to it, and members are constructed in declaration order.
struct Desktop {
  qtwidgets::QtMessageBox messages;
  qtwidgets::QtScreen screen;
  qt::QtPrinters printers;
  qt::SystemClock clock;
  qtwidgets::DesktopSpreadsheet spreadsheet;
  qtwidgets::QtWindowToolkit toolkit{messages};
};

// The one piece of process state hosting keeps besides the loaded servers:
// what the next object is made with.
std::shared_ptr<HostServices>& Current() {
  // Starts empty; as a function-local static it is built on its first use.
  static std::shared_ptr<HostServices> current;
  return current;
}

}  // namespace

std::shared_ptr<HostServices> DesktopServices() {
  auto desktop = std::make_shared<Desktop>();
  auto services = std::make_shared<HostServices>();
  services->spreadsheet = desktop->spreadsheet.Factory();
  services->messages = &desktop->messages;
  services->screen = &desktop->screen;
  services->printers = &desktop->printers;
  services->clock = &desktop->clock;
  services->toolkit = &desktop->toolkit;
  services->regional = qt::RegionalSettingsForLocale({});
  // HostServices holds only raw pointers into desktop; storing desktop in owner keeps those
  // pointers valid as long as any copy of services lives.
  services->owner = desktop;
  return services;
}

void UseHostServices(std::shared_ptr<HostServices> services) {
  Current() = std::move(services);
}

std::shared_ptr<HostServices> CurrentHostServices() {
  // The desktop services are built lazily on the first call that finds none set, which includes
  // every call after UseHostServices(nullptr).
  if (!Current()) Current() = DesktopServices();
  return Current();
}

}  // namespace gridkit::hosting
