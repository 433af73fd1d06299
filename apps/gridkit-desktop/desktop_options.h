// SPDX-License-Identifier: MIT
#pragma once
// gridkit-desktop's command line: where the grid comes from, where files
// go, and the steps of a scripted run (the tests and the README's
// screenshot drive the window this way).

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gridkit::desktop {

struct ScriptStep {
  enum class Kind { Click, Field, Type, Printer, Screenshot, Pick, Resize } kind;
  // A button's text, a field's name, keys, a printer's name, a file, the
  // keys of the person in the lookup's dialog, a window size WIDTHxHEIGHT.
  std::string argument;
};

struct DesktopOptions {
  // The grid: the sample database's sales sheet unless one of these is set.
  std::string sqlite;
  std::string query;
  std::string grid;
  // Where workbooks and reports go; empty: the temporary folder.
  std::string output;
  // Hand the workbooks and reports to the desktop's applications.
  bool open = true;
  std::vector<ScriptStep> script;
  // Close the window when the script is done.
  bool quit = false;
  // Print what the window shows while its next job runs.
  bool busyReport = false;
  bool help = false;
  bool version = false;
};

// Raises std::invalid_argument with a message for a command line it cannot follow.
DesktopOptions ParseDesktopOptions(std::span<const std::string> args);

const char* DesktopUsage();

}  // namespace gridkit::desktop
