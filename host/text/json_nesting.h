// SPDX-License-Identifier: MIT
#pragma once
// How deeply a JSON text nests arrays and objects, found by one pass that
// builds nothing: a reader checks it before parsing, so that a small file of
// a hundred thousand "[" is refused instead of exhausting the stack.

#include <cstddef>
#include <string_view>

#include "gridkit/host_export.h"

namespace gridkit::host {

/// The nesting the kit's JSON readers accept; grids and property bags need 3.
inline constexpr size_t kMostJsonNesting = 64;

/// The deepest nesting of [ and { outside strings (0 for a scalar).
GRIDKIT_HOST_EXPORT size_t JsonNestingDepth(std::string_view json);

}  // namespace gridkit::host
