// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// Font object passed by reference between the host and the components.
struct GRIDKIT_HOST_EXPORT StdFont {
  /// The font's face name.
  std::string Name = "MS Sans Serif";
  double Size = 8.25;  ///< points
  /// Bold.
  bool Bold = false;
  /// Italic.
  bool Italic = false;
  /// Underlined.
  bool Underline = false;
  /// Struck through.
  bool Strikethrough = false;

  bool operator==(const StdFont&) const = default;
};

/// A font a control can take: it has a name and a size above 0.
inline bool IsUsableFont(const StdFont& font) {
  return !font.Name.empty() && font.Size > 0;
}

}  // namespace gridkit::host
