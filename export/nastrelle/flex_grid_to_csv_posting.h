// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "gridkit/host/grid/flex_grid.h"
#include "gridkit/host/message/message_box.h"
#include "gridkit/host/message/step_trap.h"
#include "gridkit/host/spreadsheet/spreadsheet_application.h"
#include "gridkit/host/std_font.h"
#include "gridkit/nastrelle_export.h"

namespace gridkit::csv {

inline constexpr const char* kCsvPostingTitle = "Vorlix Csv Posting";
inline constexpr const char* kCsvFileName = "FlexGrid.Csv";

/// FlexGridToCsvPosting writes the text of the host's flexible grid, under up
/// to two heading lines, to "FlexGrid.Csv" in the component's own folder (or
/// the folder the host chooses), then opens the file in a new spreadsheet
/// instance in front of the user. It passes no error to its caller: each
/// failing step is reported in a message box, and LastErrors() tells a
/// program afterwards what the boxes said.
class GRIDKIT_NASTRELLE_EXPORT FlexGridToCsvPosting {
 public:
  /// An export that opens its file through spreadsheet and reports its failures to messages.
  FlexGridToCsvPosting(host::SpreadsheetFactory spreadsheet, host::MessageBox& messages);

  ///@{
  /// The grid is borrowed; the host keeps it alive during a call.
  host::FlexGrid* ArgFG() const { return argFG_; }
  void setArgFG(host::FlexGrid* grid) { argFG_ = grid; }
  ///@}
  ///@{
  /// A font the host may lend; the export does not use it.
  host::StdFont* MyFont() const { return myFont_; }
  void setMyFont(host::StdFont* font) { myFont_ = font; }
  ///@}

  ///@{
  /// The folder the file is written to: the component's own folder unless the
  /// host chooses another (an installed library's folder is seldom writable).
  const std::string& OutputFolder() const { return outputFolder_; }
  void setOutputFolder(std::string folder) { outputFolder_ = std::move(folder); }
  ///@}
  /// The file's full path.
  std::string FilePath() const;

  /// Writes the file beside its target and renames it into place only when
  /// every line is written, so a failure keeps the previous file; the
  /// spreadsheet opens the file only when it was written.
  void FlexGridToCsv(const std::string& ArgHead1 = {}, const std::string& ArgHead2 = {});

  /// What the last export reported in its box (empty when it completed
  /// cleanly): for a host that exports with nobody watching.
  const std::vector<host::ReportedError>& LastErrors() const { return lastErrors_; }

 private:
  host::SpreadsheetFactory spreadsheet_;
  host::MessageBox& messages_;
  host::FlexGrid* argFG_ = nullptr;
  host::StdFont* myFont_ = nullptr;
  std::string outputFolder_;
  std::vector<host::ReportedError> lastErrors_;
};

}  // namespace gridkit::csv
