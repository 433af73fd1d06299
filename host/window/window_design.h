// SPDX-License-Identifier: MIT
#pragma once
// A window as designed: its caption and client area, and its constituents
// with their places (twips), captions and fonts. Loading the window makes
// the constituents afresh from the design.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gridkit/host/std_font.h"
#include "gridkit/host_export.h"

namespace gridkit::host {

enum class ConstituentKind { TextBox, Label, FlexGrid };

struct GRIDKIT_HOST_EXPORT ConstituentDesign {
  ConstituentKind kind = ConstituentKind::TextBox;
  std::string name;
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::optional<StdFont> font;  // the toolkit's own when none
  std::string caption;          // labels
  bool autoSize = false;        // labels
  int32_t fixedRows = 1;        // grids
};

struct GRIDKIT_HOST_EXPORT WindowDesign {
  std::string caption;
  // The window's place on the screen and its client area.
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  // Text boxes and grids take the focus in this order.
  std::vector<ConstituentDesign> constituents;
};

}  // namespace gridkit::host
