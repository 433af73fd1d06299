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

struct GRIDKIT_HOST_EXPORT GridSnapshot {
  std::string name;
  int32_t rows = 0;
  int32_t cols = 0;
  int32_t row = 0;
  int32_t topRow = 0;
  std::vector<int32_t> colWidths;
  std::vector<int16_t> colAlignments;
  std::vector<std::vector<std::string>> cells;  // row by row
};

struct GRIDKIT_HOST_EXPORT WindowSnapshot {
  std::string caption;
  int32_t left = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::string tag;
  std::vector<std::pair<std::string, std::string>> labels;     // name, caption
  std::vector<std::pair<std::string, std::string>> textBoxes;  // name, text
  std::vector<GridSnapshot> grids;

  // The caption of a label, the text of a box; empty when there is none.
  std::string LabelCaption(const std::string& name) const;
  std::string BoxText(const std::string& name) const;
};

}  // namespace gridkit::host
