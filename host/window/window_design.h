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

/// A constituent of a window's design.
struct GRIDKIT_HOST_EXPORT ConstituentDesign {
  /// What it is.
  ConstituentKind kind = ConstituentKind::TextBox;
  /// Its name.
  std::string name;
  ///@{
  /// Its place and size in twips.
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  ///@}
  std::optional<StdFont> font;  ///< the toolkit's own when none
  std::string caption;          ///< labels
  bool autoSize = false;        ///< labels
  int32_t fixedRows = 1;        ///< grids
};

/// A dialog window's design: caption, size and constituents.
struct GRIDKIT_HOST_EXPORT WindowDesign {
  /// The caption.
  std::string caption;
  /// The window's place on the screen and its client area.
  int32_t left = 0;
  ///@{
  /// The window's top and size in twips.
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  ///@}
  /// Text boxes and grids take the focus in this order.
  std::vector<ConstituentDesign> constituents;
};

}  // namespace gridkit::host
