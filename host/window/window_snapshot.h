// SPDX-License-Identifier: MIT
#pragma once
// What a window showed at one moment: its own members, its labels' captions,
// its text boxes' texts, and each grid's counts, current row, top row,
// columns and cells.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// A grid of a window as it stands.
struct GRIDKIT_HOST_EXPORT GridSnapshot {
  /// The grid's name.
  std::string name;
  ///@{
  /// Its rows and columns.
  int32_t rows = 0;
  int32_t cols = 0;
  ///@}
  /// The current row.
  int32_t row = 0;
  /// The top row in view.
  int32_t topRow = 0;
  /// The columns' widths in twips.
  std::vector<int32_t> colWidths;
  /// The columns' alignments.
  std::vector<int16_t> colAlignments;
  std::vector<std::vector<std::string>> cells;  ///< row by row
};

/// A window as it stands: what a test or the command line reports of it.
struct GRIDKIT_HOST_EXPORT WindowSnapshot {
  /// The caption.
  std::string caption;
  ///@{
  /// The window's left edge and size.
  int32_t left = 0;
  int32_t width = 0;
  int32_t height = 0;
  ///@}
  /// The window's tag.
  std::string tag;
  std::vector<std::pair<std::string, std::string>> labels;     ///< name, caption
  std::vector<std::pair<std::string, std::string>> textBoxes;  ///< name, text
  /// Its grids.
  std::vector<GridSnapshot> grids;

  /// The caption of a label, the text of a box; empty when there is none.
  std::string LabelCaption(const std::string& name) const;
  /// The text of a box of the window by name; empty for none.
  std::string BoxText(const std::string& name) const;
};

}  // namespace gridkit::host
