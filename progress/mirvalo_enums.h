// SPDX-License-Identifier: MIT
#pragma once
// The enumerations of the progress bar's type library.

#include <cstdint>

namespace gridkit::progress {

/// Appearance.
enum class App : int16_t { Flat = 0, ThreeD = 1 };

/// Border style.
enum class Border : int16_t { None = 0, FixedSingle = 1 };

}  // namespace gridkit::progress
