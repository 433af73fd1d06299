// SPDX-License-Identifier: MIT
// gridkit-desktop: a Qt Widgets application that uses the kit as a
// line-of-business program would: its own QTableWidget exported and
// printed, an amount field on its form, its own message boxes.

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "desktop_options.h"
#include "desktop_script.h"
#include "desktop_window.h"
#include "gridkit/apps/common/app_errors.h"
#include "gridkit/apps/common/bundled_sample.h"
#include "gridkit/apps/common/grid_json_loader.h"
#include "gridkit/apps/common/grid_sqlite_loader.h"
#include "gridkit/apps/common/stderr_message_box.h"
#include "gridkit/host/error.h"
#include "gridkit/platform/qtwidgets/qt_conversions.h"
#include "gridkit/platform/qtwidgets/qt_message_box.h"
#include "gridkit/version.h"
#include "sales_sheet.h"

namespace {

using namespace gridkit;

// True when any of the three variables is set to a non-empty value. It looks only at the
// environment, not at whether a display can actually be reached.
bool HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// A grid JSON file wins over a query, and a query runs against the given SQLite database.
// Otherwise the sales sheet is built from that database, or from the bundled sample when none was
// given. source is set to the file that was read.
engine::MemoryFlexGrid LoadGrid(const desktop::DesktopOptions& options, std::string& source) {
  if (!options.grid.empty()) {
    source = options.grid;
    return apps::LoadGridJson(options.grid);
  }
  if (!options.query.empty()) {
    source = options.sqlite;
    return apps::LoadGridSqlite(options.sqlite, options.query);
  }
  source = options.sqlite.empty() ? apps::BundledSample("sales.sqlite", GRIDKIT_SAMPLE_DB_DIR)
                                  : options.sqlite;
  // SalesSheet reports a database it cannot read with host::Error. Turning that into InputError
  // lets main treat it like any other bad input and exit with 2.
  try {
    return desktop::SalesSheet(source);
  } catch (const host::Error& error) {
    throw apps::InputError("cannot read the sales of " + source + ": " + error.Description());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // argv[0] is the program's name and is not an option.
  const std::vector<std::string> args(argv + 1, argv + argc);
  desktop::DesktopOptions options;
  try {
    options = desktop::ParseDesktopOptions(args);
  } catch (const std::invalid_argument& error) {
    std::cerr << "gridkit-desktop: " << error.what() << "\n\n" << desktop::DesktopUsage();
    return 2;
  }
  if (options.help) {
    std::cout << desktop::DesktopUsage();
    return 0;
  }
  if (options.version) {
    std::cout << "gridkit-desktop " << GRIDKIT_VERSION_STRING << "\n";
    return 0;
  }
  // This is checked before QApplication exists, so a missing display ends with this message and
  // status 2 rather than during Qt's platform startup.
  if (!HasDisplay()) {
    std::cerr << "gridkit-desktop: there is no display to show the window on (set DISPLAY, or "
                 "QT_QPA_PLATFORM=offscreen to run without one)\n";
    return 2;
  }

  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName("gridkit desktop");
  std::string source;
  engine::MemoryFlexGrid grid;
  try {
    grid = LoadGrid(options, source);
  } catch (const apps::InputError& error) {
    std::cerr << "gridkit-desktop: " << error.what() << "\n";
    return 2;
  }

  // A scripted run has nobody to answer a box: it goes to standard error.
  const bool scripted = !options.script.empty() || options.quit;
  apps::StderrMessageBox written(std::cerr);
  qtwidgets::QtMessageBox shown;
  // The cast gives both arms of the conditional a common type. Both boxes live until main returns,
  // so the reference stays valid as long as the window uses it.
  host::MessageBox& messages = scripted ? static_cast<host::MessageBox&>(written) : shown;

  // The customers are the sample database's unless another database was given.
  const std::string customers = options.sqlite.empty()
                                    ? apps::BundledSample("sales.sqlite", GRIDKIT_SAMPLE_DB_DIR)
                                    : options.sqlite;
  desktop::DesktopWindow window(grid, source, messages, options.output, options.open, customers);
  window.show();
  if (options.busyReport) {
    // When asked for, each probe prints the window's status, every job control with its enabled
    // state, and the progress bar's caption, so a scripted run shows what the window looked like
    // while busy.
    window.setBusyProbe([&window] {
      std::cout << "busy: " << qt::FromQString(window.Status()) << "\n";
      for (const auto& [control, enabled] : window.JobControls())
        std::cout << "  " << qt::FromQString(control) << (enabled ? ": enabled\n" : ": disabled\n");
      std::cout << "  bar: " << window.Progress().control().lbl().Caption() << "\n";
    });
  }
  int status = 0;
  if (scripted) {
    // A zero-time single shot runs the script once the event loop started by exec below is
    // running, so the window is already shown. status is captured by reference and set here.
    QTimer::singleShot(0, &window, [&] {
      try {
        desktop::RunScript(window, options.script);
        std::cout << qt::FromQString(window.Status()) << "\n";
      } catch (const std::exception& error) {
        std::cerr << "gridkit-desktop: " << error.what() << "\n";
        status = 1;
      }
      // Any box written to standard error counts as a failure, even when the script itself
      // finished.
      if (written.Count() > 0) status = 1;
      // Without quit, the window stays open after the script, and exec returns only when the
      // window is closed.
      if (options.quit) QApplication::exit(status);
    });
  }
  const int exited = QApplication::exec();
  // A failure recorded by the script outranks exec's own result.
  return status != 0 ? status : exited;
}
