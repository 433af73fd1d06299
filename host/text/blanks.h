// SPDX-License-Identifier: MIT
#pragma once
// Blanks are spaces, tabs and line feeds. A carriage return is none: a text
// "1\r2" reads as 1.

#include <string>
#include <string_view>

#include "gridkit/host_export.h"

namespace gridkit::host {

inline bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}

/// The text without leading and trailing blanks.
GRIDKIT_HOST_EXPORT std::string_view TrimBlanks(std::string_view text);

/// The text without leading and trailing spaces (tabs and line breaks stay).
GRIDKIT_HOST_EXPORT std::string_view TrimSpaces(std::string_view text);

/// True when the text holds nothing but blanks (or nothing at all).
inline bool IsBlankText(std::string_view text) {
  return TrimBlanks(text).empty();
}

}  // namespace gridkit::host
